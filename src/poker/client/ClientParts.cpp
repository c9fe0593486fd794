/*
 * Assembles the default client: shipped() fills in the module lists of three libraries and a
 * factory for the screen controllers. Nothing is loaded or built here, since the factory runs only
 * when the holder of the parts calls it with a context. What shipped() leaves unset keeps its
 * default, so the libraries load in turn and the configuration comes from the lists.
 */
#include "poker/client/ClientParts.h"

#include "platform/core/Literals.h"
#include "poker/commonUI/CommonUIController.h"
#include "poker/lobby/LobbyController.h"
#include "poker/lobby/view/LobbyView.h"
#include "poker/popups/PopupController.h"
#include "poker/popups/PopupView.h"
#include "poker/popups/modules/BaseballCard.h"
#include "poker/popups/modules/ChangePass.h"
#include "poker/popups/modules/CreateTable.h"
#include "poker/popups/modules/DSGPanel.h"
#include "poker/popups/modules/EmoPanel.h"
#include "poker/popups/modules/ErrorPop.h"
#include "poker/popups/modules/EventPanel.h"
#include "poker/popups/modules/ReportErrorPanel.h"
#include "poker/popups/modules/SingleInputGenericPanel.h"
#include "poker/popups/modules/TableCashier.h"
#include "poker/popups/modules/TransferChips.h"
#include "poker/popups/modules/UpdateTable.h"
#include "poker/popups/modules/buddy/BuddyDialog.h"
#include "poker/popups/modules/profile/ProfilePanel.h"
#include "poker/table/TableController.h"
#include "poker/table/view/TableView.h"

namespace holdem {
namespace {

Screens makeScreens(const ClientContext& context)
{
    Screens screens;
    screens.lobby = std::make_unique<LobbyController>(context);
    screens.table = std::make_unique<TableController>(context);
    screens.common = std::make_unique<CommonUIController>(context);
    // Built after the table and the lobby because it takes references to both. They point at the
    // heap objects, so they stay valid when the Screens value is moved.
    screens.popups = std::make_unique<PopupController>(context, *screens.table, *screens.lobby);
    return screens;
}

} // namespace

ClientParts ClientParts::shipped()
{
    // Unqualified, the name would find the member of ClientParts instead of the function above.
    ClientParts parts{.makeScreens = holdem::makeScreens};

    // The order is the load order. A name need not match its class: ReportError is rooted in
    // ReportErrorPanel.
    parts.popupModules = {
        {u"popupView"_s, PopupView::kClassName},
        {u"TableCashier"_s, TableCashier::kClassName},
        {u"CreateTable"_s, CreateTable::kClassName},
        {u"SingleInputGenericPanel"_s, SingleInputGenericPanel::kClassName},
        {u"TransferChips"_s, TransferChips::kClassName},
        {u"ErrorPop"_s, ErrorPop::kClassName},
        {u"ChangePass"_s, ChangePass::kClassName},
        {u"EmoPanel"_s, EmoPanel::kClassName},
        {u"DSGPanel"_s, DSGPanel::kClassName},
        {u"ProfilePanel"_s, ProfilePanel::kClassName},
        {u"BaseballCard"_s, BaseballCard::kClassName},
        {u"BuddyDialog"_s, BuddyDialog::kClassName},
        {u"ReportError"_s, ReportErrorPanel::kClassName},
        {u"EventPanel"_s, EventPanel::kClassName},
        {u"UpdateTable"_s, UpdateTable::kClassName},
    };

    parts.tableModules = {{u"tableView"_s, TableView::kClassName}};

    parts.lobbyModules = {{u"lobbyView"_s, LobbyView::kClassName}};

    return parts;
}

} // namespace holdem
