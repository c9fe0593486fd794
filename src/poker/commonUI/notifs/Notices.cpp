/*
 * Builds the notices: the base lays out the frame, close button and picture, and each kind adds
 * its own lines and buttons. Clicks leave as signals, so a notice does not remove itself.
 */
#include "poker/commonUI/notifs/Notices.h"

#include "platform/core/Settings.h"
#include "platform/scene/Shape.h"
#include "poker/commonUI/asset/FriendArt.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/StringUtility.h"
#include "toolkit/frame/DrawFrame.h"
#include "toolkit/text/HtmlTextBox.h"

namespace holdem {
namespace {

constexpr int kLongestLabel = 16;
constexpr int kLineWidth = 143;

} // namespace

BaseNotif::BaseNotif(FriendEntryPtr entry, const QString& defaultPicture) : pObj(std::move(entry))
{
    setOpacity(0);
    auto* frame = add<DrawFrame>(u"frame"_s, 219, 85, false, false);
    frame->add<Shape>(u"NotifBG"_s, QRectF(-2, -15, 223, 102), theme::kPaper, theme::kCardRadius);
    connect(frame, &Node::clicked, this, &BaseNotif::frontRequested);
    connect(add<CloseButton>(u"closeButton"_s, QPointF(200, -10)), &Node::clicked, this, &BaseNotif::closeNotif);

    auto* picture = add<SafeImageLoader>(u"picture"_s, defaultPicture);
    picture->setPos(2, -10);
    picture->setPointerEnabled(false);
    connect(picture, &SafeImageLoader::complete, picture, [picture] { picture->setSize({50, 50}); });
    // Started after complete is connected, so that a load which finishes at once is still sized.
    // An absent address is passed on as an empty string.
    picture->load(pObj->source.value_or(QString()));
}

void BaseNotif::addHeadline(const QString& news)
{
    addLine(u"name"_s, pObj->label.value_or(QString()), 14, -2);
    addLine(u"news"_s, news, 12, 17);
}

void BaseNotif::addLine(const QString& name, const QString& text, int size, double y)
{
    // The box reads markup, and labels and stakes come from friends' records, so the text is
    // escaped to show as written.
    add<HtmlTextBox>(name, u"Main"_s, escapeMarkup(text), size, theme::kInk, Align::Left, false, false, false,
                     kLineWidth)
        ->setPos(55, y);
}

InviteNotif::InviteNotif(FriendEntryPtr entry, bool inLobby)
    : BaseNotif(std::move(entry), SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL)
{
    addHeadline(u"invites you to a table!"_s);
    addLine(u"blinds"_s, u"Blinds: "_s + pObj->tableStakes.value_or(QString()), 11, 35);

    auto* joinButton = add<Button>(u"NotifJoinButton"_s, u"Join"_s, QRectF(3, 55, 62, 26), ButtonKind::Gold);
    connect(joinButton, &Node::clicked, this, [this] {
        // Goes out before closeNotif, because that starts the notice's removal.
        emit joinUser(pObj);
        emit closeNotif();
    });
    inviteButton_ = add<Button>(u"NotifInviteTableButton"_s, u"Invite"_s, QRectF(71, 55, 62, 26));
    inviteButton_->setVisible(!inLobby);
    connect(inviteButton_, &Node::clicked, this, [this] {
        emit inviteUser(pObj);
        emit closeNotif();
    });
}

JoinedTableNotif::JoinedTableNotif(FriendEntryPtr entry)
    : BaseNotif(std::move(entry), Settings::current().assetBase + u"/poker/www/img/ladder_default_user.png"_s)
{
    // Has to come before addHeadline, which puts the label into its text box. The entry is shared,
    // so other holders of the same record see the short label as well; an absent label stays
    // absent.
    if (pObj->label)
        pObj->label = StringUtility::LimitString(kLongestLabel, *pObj->label, u"..."_s);
    addHeadline(u"joined your table!"_s);
}

} // namespace holdem
