/*
 * Places the friends panel at a fixed spot and hides it when the controller signals.
 */
#include "poker/commonUI/CommonUIView.h"

#include "poker/core/CommonUIControl.h"
#include "toolkit/frame/CollapseHeader.h"

namespace holdem {

CommonUIView::CommonUIView(const CommonUIControl& controller) : panel(add<FriendSelector>(u"friendSelector"_s))
{
    panel->setPos(506, 100);
    panel->hideClose(true);
    // The panel is the context, so the connection ends with it.
    connect(&controller, &CommonUIControl::hideFriendSelector, panel, [this] { panel->hide(); });
}

void CommonUIView::updateOffline(int) const
{
    panel->updateFOFFusers(CollapseHeader::kNoCount);
}

} // namespace holdem
