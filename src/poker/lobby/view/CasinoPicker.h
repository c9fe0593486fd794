#pragma once

#include "platform/scene/Node.h"
#include "poker/lobby/LobbyEntries.h"

#include <array>

namespace holdem {

class Button;
class List;
class Text;

/// The choice of casino: pressing a slot chooses it, and a whole click connects as well.
class CasinoPicker : public Node {
    Q_OBJECT

public:
    static constexpr int kSlots = 5;

    CasinoPicker();

    /// Forgets the casinos and the choice, and waits for a new list.
    void reset();
    /// Offers the first `kSlots` of them.
    void setCasinos(const QList<CasinoEntry>& casinos);
    bool hasChoice() const;

    Text* playersOnline;
    List* casinoList; ///< Never filled, never shown.
    /// The entry of the slot that was pressed last.
    std::optional<CasinoEntry> SimpanServer;

signals:
    void chosen(const holdem::CasinoEntry& casino);
    void connectRequested();

private:
    class Slot;

    void choose(int index);

    QList<CasinoEntry> casinos_;
    std::array<Slot*, kSlots> slots_{};
    Node* waiting_;
    Button* buConnectServ_;
};

} // namespace holdem
