#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Button;
class Text;
struct LobbyModel;
struct RServerList;

/// The strip at the top of the lobby: who the player is, where, and with how much.
class UserBox : public Node {
public:
    /// The name and the picture are those of the model now, and stay.
    explicit UserBox(const LobbyModel& model);

    void refresh(const LobbyModel& model);
    /// Lists the casinos under the box, each with its head count and a button.
    void addCasinoList(const RServerList& servers);

    Button* changeCasino_btn;

private:
    void addPicture(const QString& address);
    Text* addFigure(const QString& name, const QString& caption, double x);
    void layOutWhereabouts();

    Text* welcome_;
    Node* mcVip_;
    Text* server_;
    Text* lokasi_;
    Text* dot_;
    Text* online_;
    Text* onlineCaption_;
    Text* points_;
    Text* balance_;
    Node* casinos_;
};

} // namespace holdem
