/*
 * Holds the references through which the duties share state, connection, signals and screens.
 */
#pragma once

#include "poker/client/ClientParts.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"

namespace holdem {

struct Message;
struct Request;

/// The base of the main controller's collaborators: what each of them works with.
class Duty {
public:
    Duty(const ClientContext& context, const Screens& screenControllers)
        : pgData(context.pgData), pcmConnect(context.pcmConnect), pControl(context.pControl), screens(screenControllers)
    {
    }
    Q_DISABLE_COPY_MOVE(Duty)

protected:
    // Protected and not virtual, so a duty cannot be deleted through this base.
    ~Duty() = default;

    void send(const Request& request) const;
    void raiseInterstitial(const QString& title) const;
    void raiseError(const QString& title, const QString& message) const;

    // Borrowed, not owned: all four must outlive the duty.
    PokerGlobalData& pgData;
    PokerConnectionManager& pcmConnect;
    PokerControl& pControl;
    const Screens& screens;
};

} // namespace holdem
