/*
 * Holds the Chinese interface texts as constant tables and hands them out as views. They form
 * layers: one that both scripts share, and one for each script. Each layer pairs a list of keys
 * that keep their English text with rows that bring a text of their own. The functions at the end
 * copy nothing: their spans point into arrays with static storage, so a result stays valid for the
 * whole run.
 */
#include "poker/records/languages/TextRows.h"

namespace holdem::languages {
namespace {

// clang-format off
constexpr const char* kUntranslated[] = {
    "l_pleasecontact", "l_choosetable", "l_transaction", "l_memo", "l_deposit", "l_withdraw", "l_contactus",
    "l_selecttable", "l_betsuccess", "l_cannotentergame", "l_willoutgame", "l_minwithdraw", "l_finalizing", "l_win",
    "l_memox", "l_deleteall", "l_outerx", "l_middlex", "l_innerx", "l_oddsx", "l_evensx", "l_fillamount",
    "l_fillpass", "l_withdrawsent", "l_withdrawprocess", "l_checkamount", "l_failed", "l_nobalance",
    "l_passnotmatch", "l_transactiononhold", "l_amount", "l_subject", "l_date", "l_from", "l_of", "l_and",
    "l_message", "l_whatsubject", "l_writemessage", "l_memosendsuccess", "l_filltimesent", "l_fillaccname",
    "l_fillaccnumber", "l_fillbankname", "l_choosepaymentmethod", "l_fillremark", "l_depositsent",
    "l_depositprocess", "l_filltransferdate", "l_info", "l_bankaccname", "l_bankaccnumber", "l_bankname",
    "l_tranferdate", "l_timesent", "l_paymentmethod", "l_setorantunai", "l_transferbank", "l_atm",
    "l_internetbanking", "l_mobilebanking", "l_inbox", "l_outbox", "l_compose", "l_no", "l_game", "l_transferto",
    "l_successtransfer", "l_gleamfall", "l_welcometo", "l_historywin", "l_pleasewait", "l_wheelis", "l_slowingdown",
    "l_spinningwheel", "l_chipdataprogrees", "l_youjustwon", "l_betterluck", "l_nexttime", "l_nobetplaced",
    "l_placeonechip", "l_numberreturn", "l_cannotbethigher", "l_onlastwheel", "l_cannotbetlower", "l_onfirstwheel",
    "l_field", "l_returns", "l_color", "l_nobet", "l_pleasebet", "l_please", "l_willouttable", "l_warninguser",
    "l_onlinenow", "l_gameerror", "l_gameclosed", "l_youhave", "l_balanceproblem", "l_cancel", "l_betexceedlimit",
    "l_beterror", "l_placebet", "l_useridproblem", "l_cannotaccessgame", "l_periode", "l_open", "l_close",
    "l_sentto", "l_bet", "l_totalbet", "l_betx", "l_paidx", "l_DELETEALL", "l_undox", "l_redox", "l_clearx",
    "l_rebetx", "l_gox", "l_limitbetx", "l_spinx", "l_prizex", "l_whosonlinex", "l_closed", "l_pleasewaitx",
    "l_totalbetx", "l_stake", "l_rand", "l_clear", "l_maen", "l_px", "l_reportlistx", "l_transactionx", "l_detailx",
    "l_detail", "l_useronlinex", "l_singleplayerx", "l_livegamex", "l_continuex", "l_loadi", "l_talktoserverx",
    "l_timex", "l_optionsx", "l_paytablex", "l_doublex", "l_rouletteoptionsx", "l_kenooptionsx", "l_turbox",
    "l_suarax", "l_kualitasx", "l_presetdefaultsx", "l_optimumspeedx", "l_autodetectx", "l_maximumx", "l_highx",
    "l_mediumx", "l_lowx", "l_minimumx", "l_soundsettingx", "l_onx", "l_offx", "l_graphicsquality", "l_turretarmsx",
    "l_turretdetailx", "l_centrelines", "l_numbershadingx", "l_fastchipremovalx", "l_breakdownx", "l_paysx",
    "l_notacceptx", "l_cancelx", "l_hargax", "l_bolax", "l_transfermoneyx", "l_voucher", "l_voucherx", "l_roulette",
    "l_baccarat", "l_ball36", "l_keno", "l_horseracing", "l_poker", "l_MM", "l_clearallx", "l_destination",
    "l_comment", "l_userz", "l_company", "l_beton", "l_comms", "l_numberout", "l_status", "l_pays", "l_value",
    "l_total", "l_runningbet", "l_result", "l_spin", "l_test", "l_p", "l_startdate", "l_code", "l_enddate",
    "l_transfermoney", "l_process", "l_nodeposittype", "l_mickeymouse", "l_lose", "l_checkusername",
    "l_cannotentertbl", "l_curpassblank", "l_newpassblank", "l_passchanged", "l_loginagain", "l_processsend",
    "l_curpassnotmatch", "l_betminlimit", "l_betmin", "l_errorbet", "l_deletethisbet", "l_checkbalance",
    "l_fillstake", "l_gametimeout", "l_counterror", "l_nocredit", "l_mindeposit", "l_bettimeout", "l_entertblerror",
    "l_checklogerror", "l_userinfoerror", "l_changetblerror", "l_transactionerror", "l_tryagain", "l_error",
    "l_getbeterror", "l_success", "l_warning", "l_notransfer", "l_loadingcard", "l_payout", "l_finishyourgame",
    "l_surequittable", "l_singlenumbers", "l_2numbet", "l_3numbet", "l_4numbet", "l_5numbet", "l_6numbet",
    "l_7numbet", "l_innerbet", "l_middlebet", "l_outerbet", "l_oebet", "l_odd", "l_even", "l_pink", "l_blue",
    "l_orange", "l_green", "l_27to32", "l_21to26", "l_17to20", "l_8to16", "l_1to7", "l_higherlower", "l_higher",
    "l_lower", "l_dozencolumn", "l_1to1819to36", "l_redblack", "l_course", "l_course1", "l_course2", "l_course3",
    "l_bettype", "l_horses", "l_odds", "l_yourstake", "l_totalstake", "l_jockeytrain", "l_norace", "l_no2nd",
    "l_jockey", "l_train", "l_going", "l_placing", "l_hrank", "l_prevrank", "l_htrend", "l_prevrace", "l_tabhist",
};
// clang-format on

constexpr TextRow kReworded[] = {
    {"l_withdrawmulti", "Withdraw must be multiple of"},
    {"l_writerecep", "Write the recepient."},
    {"l_nowin", "No. of Wins"},
    {"l_alertx", "ALERT"},
    {"l_depositx", "DEPOSIT"},
    {"l_historyx", " HISTORY"},
    {"l_withdrawx", "WITHDRAW"},
};

// Kept apart from the shared list because a key there would apply to Simplified as well. An array
// cannot have zero elements, so if the last key goes, the array must go too and
// `traditionalChinese` must return an empty span in its place.
constexpr const char* kTraditionalUntranslated[] = {"l_horse"};

constexpr TextRow kTraditional[] = {
    {"l_mainmenu", "首頁"},
    {"l_accountinfo", "帳戶資訊"},
    {"l_betlist", "投注单\u00A0"},
    {"l_reports", "報告"},
    {"l_rules", "規則"},
    {"l_support", "技術支持"},
    {"l_logout", "離開"},
    {"l_userid", "會員"},
    {"l_credit", "信用額"},
    {"l_balance", "餘額"},
    {"l_creditx", "信用額 :"},
    {"l_balancex", "餘額 :"},
    {"l_table", "枱號 "},
    {"l_submitx", "確定"},
    {"l_accountinfox", "帳戶資訊"},
    {"l_betlistx", "投注单\u00A0"},
    {"l_reportsx", "報告"},
    {"l_rulesx", "規則"},
    {"l_supportx", "技術支持"},
    {"l_okx", "確定"},
    {"l_closex", "關閉"},
    {"l_password", "密碼"},
    {"l_datefrom", "日期由"},
    {"l_to", "至"},
    {"l_maxbet", "上限"},
};

// These keys apply to Simplified alone. Moving one to `kUntranslated` would give Traditional its
// English text as well.
constexpr const char* kSimplifiedUntranslated[] = {"l_creditproblem", "l_chooseanothertable", "l_acceptx",
                                                   "l_setalltoread"};

// `l_reportlistx` also stands in `kUntranslated`. `Langs::set` replaces an earlier text, so
// whichever layer is written last decides what this key shows. Some rows hold English words, such
// as `l_datefrom`: they are fixed here and do not follow a change in the English table, as an
// untranslated key does.
constexpr TextRow kSimplified[] = {
    {"l_mainmenu", "首頁"},
    {"l_accountinfo", "帐户信息"},
    {"l_betlist", "投注单"},
    {"l_reports", "报告"},
    {"l_rules", "规则"},
    {"l_support", "技术支持"},
    {"l_logout", "離開"},
    {"l_userid", "会员"},
    {"l_credit", "信用额"},
    {"l_balance", "余额"},
    {"l_creditx", "信用额 :"},
    {"l_balancex", "余额 :"},
    {"l_table", "台号 "},
    {"l_submitx", "确定"},
    {"l_accountinfox", "帐户信息"},
    {"l_betlistx", "投注单\u00A0"},
    {"l_reportsx", "报告"},
    {"l_rulesx", "规则"},
    {"l_supportx", "技术支持"},
    {"l_okx", "确定"},
    {"l_closex", "关闭"},
    {"l_password", "密码"},
    {"l_datefrom", "Date From"},
    {"l_to", "To"},
    {"l_maxbet", "上限"},
    {"l_reportlistx", "REPORT LIST :"},
    {"l_horsewin", "Horse Win"},
};

} // namespace

// Not a whole language by itself: words such as `l_balance` differ between the scripts and come
// only from the script's own layer.
PartialLanguage anyChinese()
{
    // Both spans take their length from the arrays, so a key or row can be added without changing
    // a count.
    return {kUntranslated, kReworded};
}

PartialLanguage traditionalChinese()
{
    // The keys come first and the rows second, as `PartialLanguage` declares them.
    return {kTraditionalUntranslated, kTraditional};
}

// Adds 27 rows to the shared layer: the 25 keys of `kTraditional`, and `l_reportlistx` and
// `l_horsewin`.
PartialLanguage simplifiedChinese()
{
    return {kSimplifiedUntranslated, kSimplified};
}

} // namespace holdem::languages
