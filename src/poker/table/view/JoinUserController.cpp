/*
 * Fills its panels lazily: a change marks the list's tab stale, and the panel is populated at once
 * if the layer is visible, or else when showPanels next makes it so. The friends panel is added
 * last and so starts in front; a tab click raises the panel it belongs to.
 */
#include "poker/table/view/JoinUserController.h"

#include "poker/table/asset/JoinUserPanel.h"

namespace holdem {

JoinUserController::JoinUserController(const TableModel& model, Node& joinCont) : cont_(joinCont)
{
    joinCont.hide();
    // The network is the part of qid before the first colon, so "1:25" qualifies and "12:5" does
    // not.
    if (model.viewer.qid.section(u':', 0, 0) == u"1")
        addPanel(model, JoinList::Networks, u"joinNetworks"_s);
    addPanel(model, JoinList::Friends, u"joinFriends"_s);
}

JoinUserController::~JoinUserController()
{
    cont_.disposeChildren();
}

void JoinUserController::addPanel(const TableModel& model, JoinList list, const QString& name)
{
    auto* panel = tabOf(list).panel = cont_.add<JoinUserPanel>(name, model, list);
    panel->setPos(522, 360);
    connect(panel, &JoinUserPanel::tabClicked, panel, &Node::bringToFront);
    connect(panel, &JoinUserPanel::refreshPressed, this, [this, list] { emit refreshPressed(list); });
    connect(panel, &JoinUserPanel::joinPressed, this, &JoinUserController::joinPressed);
    connect(panel, &JoinUserPanel::closePressed, this, [this] { cont_.hide(); });
}

void JoinUserController::updateJoinUserList(JoinList list)
{
    tabOf(list).stale = true;
    fillStalePanels();
}

void JoinUserController::showRefreshButton(JoinList list, bool shown)
{
    if (JoinUserPanel* panel = tabOf(list).panel)
        panel->showRefreshButton(shown);
}

void JoinUserController::showPanels()
{
    cont_.setVisible(!cont_.isVisible());
    fillStalePanels();
}

void JoinUserController::fillStalePanels()
{
    for (Tab& tab : tabs_) {
        // The exchange must come last: a hidden panel then keeps its mark until it is shown.
        if (tab.panel && cont_.isVisible() && std::exchange(tab.stale, false))
            tab.panel->populate();
    }
}

} // namespace holdem
