/*
 * Builds the chat panel and shows what is said at the table, as bubbles at the seats and as lines
 * in a log. Typed lines, emoticon presses and mute changes leave as signals, and incoming lines
 * enter through addChatMessage, so a typed line is not drawn by the code that sends it on. The
 * user list and the waiting list share the panel's layer and are rebuilt from the model each time
 * they are asked for.
 */
#include "poker/table/view/ChatController.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "poker/table/asset/ChatInput.h"
#include "poker/table/asset/ChatLabel.h"
#include "poker/table/asset/ChatWindow.h"
#include "poker/table/asset/UserLists.h"
#include "poker/table/view/TableLayout.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr QSize kLogSize{780, 180};
constexpr int kOwnColor = 9;
/// More bubbles than a player can type in their four seconds, so that only a flood is left without them: a new
/// bubble goes beneath the ones that are there, and would hardly be seen.
constexpr int kMostBubblesPerSeat = 4;

} // namespace

ChatController::ChatController(const TableModel& model, Node& chatCont, Node& bubleCont)
    : model_(model), chatCont_(chatCont), bubleCont_(bubleCont)
{
    chatCont.hide();
    Node* panel = chatCont.add(u"chatPanel"_s);
    // The panel starts one corner radius above the layer's origin and is taller by the same
    // amount, so its lower edge stays at 234.
    panel->add<Panel>({}, QRectF(0, -theme::kPanelRadius, 800, 234 + theme::kPanelRadius), Panel::Kind::Floating);
    panel->add<Shape>({}, QRectF(10, 7, 765, 176), theme::kPaper, theme::kControlRadius);
    mainChat_ = chatCont.add<PlayerChatWindow>(u"mainChat"_s, kLogSize);
    inputter_ = chatCont.add<ChatInput>(u"inputField"_s, QRectF(10, 192, 590, 32));
    connect(inputter_, &ChatInput::lineEntered, this, &ChatController::lineEntered);

    auto* chatEmo = panel->add<Button>(u"chatEmo"_s, QString(), QRectF(608, 192, 44, 32));
    chatEmo->setIcon(u"tableView/smile"_s, 18);
    connect(chatEmo, &Node::clicked, this, &ChatController::emoPressed);
    chatEmo_ = chatEmo;

    auto* sendChat = panel->add<Button>(u"sendChat"_s, u"Send"_s, QRectF(660, 192, 88, 32), ButtonKind::Gold);
    // The Send button closes the panel as well as sending. A lineEntered from the input field is
    // merely passed on and closes nothing here.
    connect(sendChat, &Node::clicked, this, [this] {
        chatCont_.hide();
        inputter_->sendContents();
    });

    auto* closeChat = panel->add<Button>(u"closeChat"_s, QString(), QRectF(756, 192, 34, 32));
    closeChat->setIcon(u"common/close"_s, 14);
    connect(closeChat, &Node::clicked, this, [this] { chatCont_.hide(); });
}

ChatController::~ChatController()
{
    chatCont_.disposeChildren();
    bubleCont_.disposeChildren();
}

void ChatController::enableEmo(bool enabled)
{
    chatEmo_->setEnabled(enabled);
}

void ChatController::open()
{
    chatCont_.show();
    inputter_->takeFocus();
}

void ChatController::addChatMessage(const QString& qid, const QString& name, const QString& text)
{
    const PokerUser* sender = model_.getUserByQid(qid);
    // A sender who is not at the table has no seat and so gets no bubble, but the line can still
    // reach the log.
    const int seat = sender ? sender->nSit : kNoSeat;
    const QString bubbleName = u"bubble%1"_s.arg(seat);
    // Bubbles of one seat share an object name, which is how they are counted. With four of them
    // still up, a fifth line gets no bubble, and it can have one again once an old bubble is gone.
    const auto shown = std::ranges::count(bubleCont_.childNodes(), bubbleName, &Node::objectName);
    if (seat != kNoSeat && shown < kMostBubblesPerSeat) {
        Node* bubble = bubleCont_.addChild(std::make_unique<ChatLabel>(text), 0);
        bubble->setObjectName(bubbleName);
        bubble->setPos(table_layout::kSeats[seat].bubble);
    }
    if (!model_.isUserMuted(qid))
        mainChat_->addChatMessage(qid, name, text,
                                  StringUtility::getUserColor(qid == model_.viewer.qid ? kOwnColor : seat));
}

void ChatController::showUsers(const QString& title)
{
    // The old list goes before the check for an empty room, so at most one list is open and an
    // empty room closes it without opening another.
    killMuteList();
    if (model_.aUsersInRoom.isEmpty())
        return;
    auto* list = chatCont_.add<MuteList>(u"muteListCont"_s, title, model_);
    list->setPos(660, 374);
    connect(list, &MuteList::muteChanged, this, &ChatController::muteChanged);
    connect(list, &MuteList::dismissed, this, &ChatController::killMuteList);
    muteListCont_ = list;
}

void ChatController::killMuteList()
{
    // The pointer is a QPointer, which turns null if the list is destroyed in some other way, so
    // this may be called when no list is open.
    discard(muteListCont_);
}

void ChatController::waitListUp()
{
    // Doubles as a refresh: the list on show is dropped first, and a new one appears only while
    // somebody is waiting.
    discard(waitListCont_);
    if (model_.aUsersWaiting.isEmpty())
        return;
    waitListCont_ = chatCont_.add<WaitList>(u"waitListCont"_s, model_.aUsersWaiting);
    waitListCont_->setPos(660, 0);
}

} // namespace holdem
