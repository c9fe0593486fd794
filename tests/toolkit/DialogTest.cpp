/*
 * Tests dialog boxes on a real stage: how they are laid out, how a modal box locks the layers, and
 * how showing one alone hides the rest. The tests add boxes to a layer, which then owns them, and
 * act through the driver as a user would.
 */
#include "platform/controls/Button.h"
#include "support/StageTest.h"
#include "toolkit/dialog/DialogLayer.h"
#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

// The layer measures 760 by 530, which the expected positions rest on. `panel` is its first child,
// the scrim that shows while a modal box is up.
struct DialogTest : StageTest {
    DialogSkin skin = DialogSkin::themed();
    DialogLayer* layer = root.add<DialogLayer>(u"layer"_s, 760, 530, std::make_unique<Box>(1, 1, theme::kScrim, false));
    Node* panel = layer->childNodes().front();

    // The box is built from `skin` as it stands at the call, so a test that wants its own effects
    // sets them first. "yes" closes the box and "wait" has the disabling action.
    std::unique_ptr<DialogBox> box(bool modal = false) const
    {
        auto made = std::make_unique<DialogBox>(skin);
        made->modal = modal;
        made->setBodyText(u"Leave the table?"_s);
        for (const auto& [name, action] : {std::pair("yes", DialogButton::CLOSE), {"wait", DialogButton::DISABLE}}) {
            auto button = std::make_unique<Button>(name, QRectF(0, 0, 60, 20));
            button->setObjectName(name);
            made->addButton({std::move(button), action});
        }
        return made;
    }
};

TEST_F(DialogTest, ABoxSizesItselfAndLaysItsButtonsOutFromTheRight)
{
    DialogBox* simple = layer->add(box());
    simple->show();
    // The height follows the font, so it is worked out from the laid-out text instead of being
    // written as a number.
    const double height = driver.find<Text>(u"body"_s)->textSize().height() + 20 + 30;
    // The numbers fit a box 300 wide: (760 - 300) / 2 = 230 centres it. The first button added
    // stands rightmost, at 300 - 10 - 60 = 230, and the next at 230 - 8 - 60 = 162. The bounds
    // reach 12 beyond the box at the left, right and bottom, and 36 at the top.
    EXPECT_EQ(simple->pos(), QPointF(230, (530 - height) / 2));
    EXPECT_EQ(driver.find(u"yes"_s)->pos(), QPointF(230, height - 30));
    EXPECT_EQ(driver.find(u"wait"_s)->pos(), QPointF(162, height - 30));
    EXPECT_EQ(simple->bounds(), QRectF(-12, -36, 324, height + 48));

    // With a module the width comes from the module, 200 here, and the box has its size without
    // being shown.
    auto withModule = box();
    withModule->setModule(std::make_unique<Box>(200, 5, Qt::red, false));
    const DialogBox* added = layer->add(std::move(withModule));
    EXPECT_EQ(QSizeF(added->realWide(), added->realHigh()), QSizeF(200, 40));
}

TEST_F(DialogTest, AModalBoxBlocksEveryLayerUntilABoxIsHidden)
{
    // A second layer, to show that the lock goes beyond the modal box's own layer. Both hold a
    // "yes" button, so the paths below begin with the layer's name.
    auto* other = root.add<DialogLayer>(u"other"_s, 760, 150);
    DialogBox* bystander = other->add(box());
    DialogBox* modal = layer->add(box(true));
    bystander->show();
    EXPECT_FALSE(panel->isVisible());

    modal->show();
    // The point lies within the 60 by 20 button, yet the locked layer must not react to it.
    driver.clickAt(driver.find(u"other.yes"_s)->mapToScene(5, 5));
    EXPECT_TRUE(bystander->shown() && other->locked() && panel->isVisible());

    driver.click(u"layer.closeButton"_s);
    EXPECT_FALSE(modal->isVisible() || other->locked() || panel->isVisible());
    // The same button works again once the modal box is hidden, which shows that the lock was all
    // that held it back.
    driver.click(u"other.yes"_s);
    EXPECT_FALSE(bystander->shown());
}

TEST_F(DialogTest, ShowingAloneHidesTheOthersWithTheirEffect)
{
    int hideEffects = 0;
    skin.showEffect = [](Node&) {};
    // The effect has to hide the node itself, as it stands in for the skin's own.
    skin.hideEffect = [&](Node& hidden) {
        ++hideEffects;
        hidden.hide();
    };
    DialogBox* first = layer->add(box());
    DialogBox* second = layer->add(box(true));
    first->show();
    // The argument asks for the box to be shown alone. `first` must leave through the hide effect,
    // and just once, so the count also shows that `second` did not run it.
    second->show(true);

    EXPECT_EQ(hideEffects, 1);
    EXPECT_FALSE(first->shown() || layer->locked());
    EXPECT_EQ(layer->childIndex(second), 1);
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
} // namespace holdem
