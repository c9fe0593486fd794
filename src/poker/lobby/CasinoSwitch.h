#pragma once

namespace holdem {

struct LobbyContext;
struct RServerList;

/// Moving to another casino: ask for the list, close the connection when it comes, connect to the player's choice.
/// The new casino's room list brings the lobby back. Nothing reconnects by itself in between.
class CasinoSwitch {
public:
    explicit CasinoSwitch(LobbyContext& context) : context_(context) {}

    void begin();
    void onServerList(const RServerList& servers);
    /// Lists the casinos in the player's box, and stays connected.
    void listInUserBox(const RServerList& servers);
    void connectToChoice();

private:
    void openPicker();

    LobbyContext& context_;
};

} // namespace holdem
