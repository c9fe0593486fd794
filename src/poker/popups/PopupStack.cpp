#include "poker/popups/PopupStack.h"

namespace holdem {

PopupStack::PopupStack(Node& mainDisp, const Library& library)
    : mainDisp_(mainDisp), library_(library), ppView_(mainDisp.addChild(library.create<PopupView>()))
{
    ppView_->setObjectName(u"PopupView"_s);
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
