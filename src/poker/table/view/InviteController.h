#pragma once

#include "poker/table/TableModel.h"

#include <QObject>

namespace holdem {

class Node;
class Text;

/// The inbox that counts the pending buddy requests, and the envelopes that fly when one is sent or received.
class InviteController : public QObject {
    Q_OBJECT

public:
    InviteController(const TableModel& model, Node& invCont);
    ~InviteController() override;

    /// Counts the requests again; the inbox shows while there is one.
    void checkInbox();
    void updateInboxCount(qsizetype count);
    /// An inactive inbox still counts, but looks disabled and takes no press.
    void setActive(bool active);
    /// An envelope flies from seat to seat and, when it is for the viewer, on into the inbox.
    void sendBI(int fromSit, int toSit, bool toYou);

signals:
    void invitePressed();

private:
    const TableModel& model_;
    Node& cont_;
    Node* inbox_;
    Text* count_;
    Node* envCont_;
    Node* hitter_;
};

} // namespace holdem
