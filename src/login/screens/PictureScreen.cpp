/*
 * Shows the player's own picture beside two ways to replace it: a file upload with a progress bar,
 * and a grid of stock pictures. Both send their request to Pictures and learn the result from its
 * signals. The stock part stays hidden until a list arrives, and a click on a tile only marks it;
 * the copy is requested by the submit button.
 */
#include "login/screens/PictureScreen.h"

#include "login/account/Pictures.h"
#include "login/kit/Portrait.h"
#include "platform/core/Desktop.h"
#include "platform/scene/Shape.h"

#include <cmath>

namespace holdem::login {
namespace {

constexpr int kMostTiles = 10;
constexpr int kTilesInRow = 5;
constexpr double kBarWidth = 110;

/// One stock picture to choose.
class PicPanel : public Control {
public:
    PicPanel(const QString& address, QPointF position)
    {
        constexpr QRectF frame(0, 0, 70, 90);
        // A ring reaches 3 beyond the frame on each side, 76 by 96 in all. The rings are added
        // before the portrait so that just their rims show, and the gold one after the muted one
        // so that selection covers hover.
        const auto addRing = [this, frame](const QString& name, const QColor& color) {
            Node* ring = add<Shape>(name, frame.adjusted(-3, -3, 3, 3), color, theme::kControlRadius + 3);
            ring->setVisible(false);
            return ring;
        };
        place(frame.translated(position));
        bg2 = addRing(u"bg2"_s, theme::kMuted);
        bg1 = addRing(u"bg1"_s, theme::kGold);
        add<Portrait>(u"portrait"_s, frame)->load({address});
    }

    Node* bg1; ///< the selected look

private:
    // Only the hover ring follows the control's state; the selected ring is switched by
    // PictureScreen.
    void restyle() override { bg2->setVisible(state().hovered || state().focused); }

    Node* bg2;
};

} // namespace

PictureScreen::PictureScreen(Pictures& pictures)
    : Screen(u"Profile picture"_s, centredSheet(640, 378)), pictures_(pictures)
{
    const QRectF own(45, 88, 100, 100);
    addLabel(*this, u"Your picture"_s, own.translated(0, -4))->setStyle(theme::kLabel.centered());
    auto* avatarPanel = add<Portrait>(u"avatarPanel"_s, own);
    avatarPanel->load(pictures.ownAddresses());
    addUpload();

    mc_avatar = add(u"mc_avatar"_s);
    mc_avatar->setVisible(false);
    const QRectF box(190, 88, 426, 216);
    addLabel(*mc_avatar, u"Or choose one of ours"_s, box.translated(0, -4));
    mc_avatar->add<Shape>({}, box, theme::kWell, theme::kControlRadius);
    mc_panel = mc_avatar->add(u"mc_panel"_s);
    // With this offset the first tile starts at x 208 and the fifth ends at 598, which leaves 18
    // to either side of the well.
    mc_panel->setPos(8, 86);

    const auto onSubmitPic = [this] {
        // Without a chosen tile the button does nothing.
        if (chosen_)
            pictures_.onCopy(*chosen_);
    };
    addButton(u"btn_submitavatar"_s, u"Use this picture"_s, {456, 320, 160, 38}, onSubmitPic, ButtonKind::Gold);

    connect(&pictures, &Pictures::stockListed, this, &PictureScreen::selectAvatar);
    connect(&pictures, &Pictures::copied, this, [this, avatarPanel] { avatarPanel->load(pictures_.ownAddresses()); });
}

// The message line overlaps the place of the progress caption, so showProgress() and showOutcome()
// must keep one of the two blank.
void PictureScreen::addUpload()
{
    addButton(u"avatar2_btn"_s, u"Upload a file"_s, {kPadding, 202, 142, 34}, [this] {
        Desktop::current().chooseFile(u"Images (*.jpg, *.jpeg, *.gif, *.png)"_s, {"*.jpg", "*.jpeg", "*.gif", "*.png"},
                                      this, [this](const QString& path) { pictures_.upload(path); });
    });

    progres = add(u"progres"_s);
    progres->setPos(40, 250);
    progres->setVisible(false);
    progres->add<Shape>({}, QRectF(0, 0, kBarWidth, 6), theme::kWell, 3);
    progressBar = progres->add<Shape>(u"progressBar"_s, QRectF(), theme::kGold);
    uploadMsg =
        progres->add<Text>(u"uploadMsg"_s, u"Uploading…"_s, theme::kLabel.centered(), QRectF(0, 14, kBarWidth, 16));
    stat_txt = add<MessageLine>(u"stat_txt"_s, QRectF(kPadding, 258, 142, 34), Align::Center);

    connect(&pictures_, &Pictures::uploading, this, &PictureScreen::showProgress);
    connect(&pictures_, &Pictures::uploaded, this, [this] { showOutcome(u"Upload Success"_s, true); });
    connect(&pictures_, &Pictures::failed, this, [this](const QString& text) { showOutcome(text, false); });
}

void PictureScreen::showProgress(double share)
{
    progres->setVisible(true);
    uploadMsg->setVisible(true);
    stat_txt->setText({});
    // Rounded up and at least 2 wide, so that a bar shows from the start: a share of 0 gives 2,
    // and 0.5 gives 55.
    progressBar->setRect({0, 0, std::max(2.0, std::ceil(kBarWidth * share)), 6}, 3);
}

void PictureScreen::showOutcome(const QString& text, bool good)
{
    // After a success the bar stays, without its caption; after a failure it goes.
    progres->setVisible(good);
    uploadMsg->setVisible(false);
    stat_txt->report(text, good);
}

void PictureScreen::selectAvatar(const QStringList& ids)
{
    mc_avatar->setVisible(true);
    mc_panel->disposeChildren();
    // The choice belongs to the old tiles and must go with them, or the button would still submit
    // it. curPanel needs no reset, as a QPointer turns null when its node is destroyed.
    chosen_.reset();

    for (int i = 0; i < ids.size() && i < kMostTiles; ++i) {
        // Whole-number division picks the row: tile 7 is third in the second row, at x 360 and y
        // 115.
        const QPoint position(200 + i % kTilesInRow * 80, 15 + i / kTilesInRow * 100);
        auto* tile = mc_panel->add<PicPanel>(u"panel%1"_s.arg(i), pictures_.stockAddress(ids[i]), position);
        connect(tile, &Node::clicked, this, [this, tile, id = ids[i]] {
            if (curPanel)
                curPanel->setVisible(false);
            curPanel = tile->bg1;
            curPanel->setVisible(true);
            chosen_ = id;
        });
    }
}

} // namespace holdem::login
