#include "poker/popups/PopupStack.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"

namespace holdem {

PopupStack::PopupStack(Node& mainDisp, const Library& library)
    : mainDisp_(mainDisp), library_(library), ppView_(mainDisp.addChild(library.create<PopupView>())),
      scrim_(mainDisp.add<Shape>(u"modalScrim"_s, Stage::kRect, theme::kScrim))
{
    ppView_->setObjectName(u"PopupView"_s);
    scrim_->hide();
}

void PopupStack::setModal(Node* popup)
{
    scrim_->setVisible(popup != nullptr);
    if (!popup)
        return;
    // Above whatever came on the display later, such as the loading cover; the popup keeps its place on the screen.
    mainDisp_.insertChild(scrim_);
    mainDisp_.insertChild(popup);
}

void PopupStack::insert(PopupLevel level, std::unique_ptr<Node> module, QStringView className)
{
    module->setObjectName(className.mid(className.lastIndexOf(u'.') + 1).toString());
    module->hide();

    Node& parent = level < PopupLevel::TableCashier ? *ppView_ : mainDisp_;
    const auto above = placed_.upper_bound(level);
    const int index = above == placed_.end() ? -1 : parent.childIndex(above->second);
    placed_[level] = parent.addChild(std::move(module), index);
}

} // namespace holdem
