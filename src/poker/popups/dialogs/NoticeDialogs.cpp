/*
 * Gives the router one operation for each type of notice, promotion and report. The constructor
 * only registers them; they run later, when an event of their type is shown. They fill the box
 * from the event's details or from the page data, and connect its controls through `hear`, so that
 * a repeated showing replaces the earlier handlers instead of adding to them. Details of an
 * unexpected kind count as empty ones and give blank texts.
 */
#include "poker/popups/dialogs/NoticeDialogs.h"

#include "poker/popups/dialogs/DialogModules.h"

namespace holdem {
namespace {

const QString kVipPromo = u"showVipPromo"_s;
constexpr Amount kOutOfChipsGift = 1000;

void showTexts(const Popup& popup, const QString& title, const QString& body)
{
    popup.popupRef->setTitleText(title);
    popup.popupRef->setBodyText(body);
    popup.popupRef->show(true);
}

void showError(const Popup& popup, const PopupEvent& event)
{
    const auto error = detailsOf<ErrorPopupEvent>(event);
    showTexts(popup, error.sTitle, error.sMsg);
}

} // namespace

NoticeDialogs::NoticeDialogs(const PopupContext& context) : DialogRoads(context)
{
    serveTexts();
    servePromotions();
    serveReportUser();
    // An empty operation is needed here: without one the router would show the box as it is.
    for (const QString& neverShown : {u"onErrorPop"_s, u"showIphonePromo"_s})
        dialogs.serve(neverShown, [](const Popup&, const PopupEvent&) {});
}

void NoticeDialogs::serveTexts()
{
    dialogs.serve(u"onErrorPopupNotCancelable"_s, showError);
    dialogs.serve(InterstitialPopupEvent::INTERSITIAL, [](const Popup& popup, const PopupEvent& event) {
        const auto notice = detailsOf<InterstitialPopupEvent>(event);
        showTexts(popup, notice.sTitle, notice.sBody);
    });
    for (const QString& type : {u"onDisconnection"_s, u"showTermsOfServiceReminder"_s}) {
        dialogs.serve(type, [this](const Popup& popup, const PopupEvent& event) {
            // Single shot, so a second click does not reconnect twice; the next showing connects
            // the button again. A box without a confirm button still shows its text, because
            // `hear` skips a null sender.
            const auto reconnect = [this] { pControl.cleanupAndReconnect(); };
            hear(popup.confirmButton, &Node::clicked, reconnect, Qt::SingleShotConnection);
            showError(popup, event);
        });
    }
}

void NoticeDialogs::servePromotions()
{
    dialogs.serveModule<VipPromoModule>(
        kVipPromo, [this](const Popup&, VipPromoModule& module, const PopupEvent& event) {
            module.fill(detailsOf<VIPPopupEvent>(event));
            // The handlers capture this object and not the address, so each address is read at the
            // click.
            hear(&module, &VipPromoModule::vipBuyChips, [this] { LoadUrlVars::navigateURL(pgData.vip_buy_url); });
            hear(&module, &VipPromoModule::vipCashIn, [this] { LoadUrlVars::navigateURL(pgData.vip_chips_url); });
            hear(&module, &VipPromoModule::vipEarnPass, [this] { LoadUrlVars::navigateURL(pgData.vip_host_url); });
        });
    dialogs.serveModule<MySpaceAdModule>(u"showMySpaceAd"_s,
                                         [this](const Popup&, MySpaceAdModule& module, const PopupEvent& event) {
                                             module.setState(detailsOf<MyspacePopupEvent>(event).frame, pgData.bonus);
                                         });
    dialogs.serveModule<BonusModule>(u"showOutOfChips"_s, [](const Popup&, BonusModule& module, const PopupEvent&) {
        module.setChips(kOutOfChipsGift);
    });
    dialogs.serveModule<BonusModule>(u"showDailyBonus"_s, [this](const Popup&, BonusModule& module, const PopupEvent&) {
        module.setChips(pgData.bonus);
    });
}

void NoticeDialogs::resetVipPromo()
{
    // Drops every connection from the module to this object, hence all three links at once. With
    // no promotion registered, both this and the hiding do nothing.
    if (const auto* module = dialogs.moduleOf<VipPromoModule>(kVipPromo))
        module->disconnect(this);
    dialogs.hide(kVipPromo);
}

void NoticeDialogs::serveReportUser()
{
    const auto fill = [this](const Popup& popup, ReportUserModule& module, const PopupEvent& event) {
        const auto reported = detailsOf<ReportUserPopupEvent>(event);
        // Without a configured text the title is empty. A text "Report %userName%" gets the name
        // from the event in place of the mark, on a copy, so the next showing starts from the mark
        // again.
        QString title = pgData.configText(u"reportuser"_s, u"title"_s).value_or(QString());
        popup.popupRef->setTitleText(title.replace(u"%userName%"_s, reported.sUserName));
        module.setQid(reported.sQid);
        module.setFieldFocus();
        // The handlers outlive this call and keep a reference to the popup record. That holds
        // because the model only appends to a deque, which leaves the existing records where they
        // are.
        hear(&module, &ReportUserModule::cancel, [&popup] { popup.popupRef->hide(); });
        hear(&module, &ReportUserModule::reportUser, [this, &popup](const QString& sQid, const QString& reason) {
            popup.popupRef->hide();
            report(sQid, reason);
        });
    };
    dialogs.serveModule<ReportUserModule>(ReportUserPopupEvent::kType, fill);
}

void NoticeDialogs::report(const QString& sQid, const QString& reason)
{
    pControl.onAbuse(pgData.qid, sQid, pgData.name);
    // The table is looked up when the report is sent, not when the form opened. Without a table
    // the hand is sent as 0, while the room still comes from the page data.
    const std::optional<TableFacts> table = tControl.currentTable();
    const Form form{{u"uid_reporter"_s, pgData.qid},
                    {u"uid_abuser"_s, sQid},
                    {u"room_id"_s, QString::number(pgData.gameRoomId)},
                    {u"hand_id"_s, numberText(table ? table->nHandId : 0)},
                    {u"reason"_s, reason}};
    reports_.loadURL(pgData.report_url, form, LoadUrlVars::Method::Post);
}

} // namespace holdem
