/*
 * Lays out a fixed set of casino slots and keeps track of which one is chosen. The slots are built
 * once; setCasinos() then shows, fills and centres as many as it has entries for. choose() marks a
 * slot, stores its entry and enables the Connect button, while a new list or a reset undoes all
 * three.
 */
#include "poker/lobby/view/CasinoPicker.h"

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/Spinner.h"
#include "platform/scene/Art.h"
#include "platform/scene/Text.h"
#include "poker/lobby/view/Layout.h"

namespace holdem {
namespace {

using namespace lobbyLayout;

constexpr QSizeF kSlotSize{128, 150};
constexpr double kSlotGap = 14;
constexpr double kSlotTop = kBody.top() + 84;
constexpr std::array<QColor, CasinoPicker::kSlots> kChipColors{rgb(0x1B8A60), rgb(0xB3343F), rgb(0x2F6FBF),
                                                               rgb(0x7A4BB0), rgb(0xC9822B)};

} // namespace

class CasinoPicker::Slot : public Control {
public:
    explicit Slot(const QColor& chipColor)
        : txt(add<Text>(u"txt"_s, QString(), theme::kHeading.centered(), QRectF(6, 106, kSlotSize.width() - 12, 26)))
    {
        place({{}, kSlotSize});
        auto* chip = add<Art>(u"chip"_s, u"lobbyView/casinoChip"_s);
        chip->setColor(chipColor);
        chip->setPos(kSlotSize.width() / 2, 58);
    }

    // Only the outline tells a chosen slot from the others; the rest of the face follows the
    // control's own state.
    void setChosen(bool chosen)
    {
        chosen_ = chosen;
        update();
    }

    Text* const txt;

private:
    void paintContent(QPainter& painter) override
    {
        ButtonFace face = ButtonFace::of(ButtonKind::Plain);
        if (chosen_)
            face.outline = theme::kGold;
        face.paint(painter, contentRect(), theme::kPanelRadius, state());
    }

    bool chosen_ = false;
};

CasinoPicker::CasinoPicker()
{
    const QRectF heading = kHeader.adjusted(24, 0, -24, 0);
    add<Text>(u"title"_s, u"Choose a casino"_s, theme::kTitle, heading);
    playersOnline =
        add<Text>(u"playersOnline"_s, QString(), theme::kBody.colored(theme::kMuted).aligned(Align::Right), heading);

    waiting_ = add<Spinner>(u"waiting"_s);
    waiting_->setPos(kBody.center().x(), kSlotTop + kSlotSize.height() / 2);

    for (int index = 0; index < kSlots; ++index) {
        Slot* slot = slots_.at(index) = add<Slot>(u"casino%1"_s.arg(index + 1), kChipColors.at(index));
        connect(slot, &Node::pressed, this, [this, index] { choose(index); });
        // With the pointer, the press has already chosen the slot, so chosen() goes out a second
        // time before connectRequested(). Receivers must bear the repeat.
        connect(slot, &Node::clicked, this, [this, index] {
            choose(index); // A click by key has no press.
            emit connectRequested();
        });
    }

    buConnectServ_ =
        add<Button>(u"buConnectServ"_s, u"Connect"_s,
                    QRectF(kBody.center().x() - 80, kSlotTop + kSlotSize.height() + 36, 160, 38), ButtonKind::Gold);
    connect(buConnectServ_, &Node::clicked, this, &CasinoPicker::connectRequested);

    casinoList = add<List>(u"casinoList"_s, QRectF(kBody.left() + 24, kBody.bottom() - 128, 180, 104));
    casinoList->hide();
    // This comes last because it touches the slots, the spinner and the Connect button, which must
    // exist by then.
    reset();
}

void CasinoPicker::reset()
{
    setCasinos({});
    // setCasinos() hides the spinner, so it can be shown only afterwards.
    waiting_->show();
}

void CasinoPicker::setCasinos(const QList<CasinoEntry>& casinos)
{
    casinos_ = casinos.mid(0, kSlots);
    SimpanServer.reset();
    waiting_->hide();
    buConnectServ_->setEnabled(false);

    const double step = kSlotSize.width() + kSlotGap;
    // The row has one gap fewer than it has slots. Two casinos take 2 * 142 - 14 = 270, so around
    // the centre at 400 the row starts at 265; five take 696 and start at 52.
    const double left = kBody.center().x() - (step * static_cast<double>(casinos_.size()) - kSlotGap) / 2;
    for (int index = 0; index < kSlots; ++index) {
        Slot* slot = slots_.at(index);
        slot->setVisible(index < casinos_.size());
        slot->setChosen(false);
        slot->setPos(left + step * index, kSlotTop);
        // Slots past the end of the list have no entry; value() gives them a default one where
        // at() would be out of range.
        slot->txt->setText(casinos_.value(index).label);
    }
}

bool CasinoPicker::hasChoice() const
{
    return SimpanServer || casinoList->selectedIndex() >= 0;
}

// The index must lie within casinos_, which holds for a visible slot.
void CasinoPicker::choose(int index)
{
    for (Slot* slot : slots_)
        slot->setChosen(slot == slots_.at(index));
    buConnectServ_->setEnabled(true);
    SimpanServer = casinos_.at(index);
    // The choice is stored before the signal, so a receiver that asks hasChoice() gets true.
    emit chosen(*SimpanServer);
}

} // namespace holdem
