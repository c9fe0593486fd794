#pragma once

namespace holdem {

class Node;
class PokerConnectionManager;
class PokerControl;
struct PokerGlobalData;

/// What each controller of the poker client is made with. All of it outlives the controller, and so do the views that
/// the controller has put on `mainDisp`, which owns them.
struct ClientContext {
    /// The display root. Bottom up: the lobby (index 0), the table (1), the running text, the loading overlay, and
    /// then whatever the popup controller and the common UI have added on top.
    Node& mainDisp;
    PokerGlobalData& pgData;
    PokerConnectionManager& pcmConnect;
    PokerControl& pControl;
};

} // namespace holdem
