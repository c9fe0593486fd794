#pragma once

#include "poker/table/TableModel.h"

#include <QObject>
#include <QPointer>

namespace holdem {

class ChatInput;
class Node;
class PlayerChatWindow;

/// The table's chat: the panel with its log and input line, the bubbles over the seats, and the user lists.
/// It lives as long as one table is shown, and empties its layers when it ends.
class ChatController : public QObject {
    Q_OBJECT

public:
    ChatController(const TableModel& model, Node& chatCont, Node& bubleCont);
    ~ChatController() override;

    /// Shows the panel, ready for typing.
    void open();
    /// The panel's emoticon button takes the pointer only while it leads somewhere.
    void enableEmo(bool enabled);
    /// A seated sender gets a bubble; the line goes into the log unless the viewer has muted the sender.
    void addChatMessage(const QString& qid, const QString& name, const QString& text);

    void muteListUp() { showUsers(QStringLiteral("User's List")); }
    void emoListUp() { showUsers(QStringLiteral("Mute User's Chat")); }
    void killMuteList();
    void waitListUp();

signals:
    void lineEntered(const QString& line);
    void emoPressed();
    void muteChanged(const QString& qid, holdem::MuteAction action);

private:
    void showUsers(const QString& title);

    const TableModel& model_;
    Node& chatCont_;
    Node& bubleCont_;
    PlayerChatWindow* mainChat_;
    ChatInput* inputter_;
    Node* chatEmo_;
    QPointer<Node> muteListCont_;
    QPointer<Node> waitListCont_;
};

} // namespace holdem
