/*
 * Answers the account menu: details and notices, the house's great hands and pictures, the
 * cashier's deposits, and memos. The handlers read and change the account directly, while deposits
 * and outgoing memos are passed to the clerk. Most build their answer with reply, which puts the
 * command's name into `_cmd`. Failures the menu has to show, such as a faulty deposit, travel as
 * fields of an ordinary answer and not as a Refusal.
 */
#include "house/web/Pictures.h"
#include "house/zone/Commands.h"

#include <QLocale>

namespace holdem::house {
namespace {

Value reply(const char* command, std::initializer_list<Value::Field> fields = {})
{
    // `_cmd` is set after the fields; callers may go on to set or append more on the value
    // returned.
    return Value::object(fields).set(u"_cmd"_s, command);
}

QString timeText(const QDateTime& time)
{
    return time.toString(u"yyyy-MM-dd HH:mm:ss");
}

Refusal getUserInfo(const Request& request)
{
    const Account& account = request.account;
    return request.answer(
        reply("getUserInfo", {{"_saveDeposit", account.balance}, {"_depositPending", int(!account.notices.empty())}}));
}

Refusal getNotices(const Request& request)
{
    const std::vector<Notice>& notices = request.account.notices;
    // `_depositMsg` without a number is the text of the last notice, and empty when there is none.
    // The numbered fields below count from 0, so two notices give `_id0`, `_depositMsg0`, `_id1`
    // and `_depositMsg1`.
    Value message = reply("getCekMoney", {{"_depositPending", int(!notices.empty())},
                                          {"_msgCode", notices.empty() ? "0" : "1"},
                                          {"_total", notices.size()},
                                          {"_depositMsg", notices.empty() ? QString() : notices.back().text}});
    for (size_t index = 0; index < notices.size(); ++index) {
        message.set(u"_id%1"_s.arg(index), notices[index].id);
        message.set(u"_depositMsg%1"_s.arg(index), notices[index].text);
    }
    return request.answer(message);
}

Refusal dropNotice(const Request& request)
{
    const int id = request.params["_id"].toWhole();
    // The id is the one sent as `_id0`, `_id1` and so on by getNotices. An id that matches nothing
    // changes nothing, and no answer is sent either way.
    std::erase_if(request.account.notices, [id](const Notice& notice) { return notice.id == id; });
    return {};
}

Refusal getRunningText(const Request& request)
{
    return request.answer(reply("getRunningText", {{"_runText", request.backend.runningText},
                                                   {"_jam", timeText(Clock::current().dateTime())}}));
}

Refusal getDetails(const Request& request)
{
    const Account& account = request.account;
    return request.answer(reply("getTransferActive", {{"_active", 0},
                                                      {"_joindate", timeText(account.joined)},
                                                      {"_question", account.question},
                                                      {"_answer", account.answer.left(3)}, // all that is shown
                                                      {"_bankaccname", account.bank.holder},
                                                      {"_bankaccno", account.bank.number},
                                                      {"_bankname", account.bank.bank}}));
}

Refusal getGameStatus(const Request& request)
{
    return request.answer(reply("getGameStatus"));
}

Refusal getGreatHands(const Request& request)
{
    Value names = Value::list(), hands = names, prizes = names, dates = names;
    for (const GreatHand& hand : request.backend.greatHands) {
        // A hand is one text within the list: first its category, then rank and suit of each card
        // in turn, so five cards would make 11 entries. Names, hands, prizes and dates run
        // parallel and must be appended together.
        Value cards = Value::list({int(PossibleHands::evaluate(hand.cards).category)});
        for (const Card& card : hand.cards)
            cards.append(card.rank).append(card.suit);
        names.append(hand.name);
        hands.append(cards.toText());
        prizes.append(hand.prize);
        dates.append(hand.date.date().toString(Qt::ISODate));
    }
    return request.answer(
        reply("getGameLobby", {{"_user", names}, {"_card", hands}, {"_total", prizes}, {"_date", dates}}));
}

Refusal getStockPictures(const Request& request)
{
    // `jum` is the number of ids appended after it.
    Value message = reply("getAvatarList", {{"jum", pictures::stockIds().size()}});
    for (const QString& id : pictures::stockIds())
        message.append(id);
    return request.answer(message);
}

// The cashier

Refusal getBanks(const Request& request)
{
    // The first three fields are parallel lists with commas between the entries, so an account
    // added to one needs its entry at the same position in the others. `_first` is 1 once the
    // account has deposited and 0 before.
    return request.answer(reply("getNamaBank", {{"_bankaccname", "The House,The House"},
                                                {"_bankaccno", "100-200-3000,400-500-6000"},
                                                {"_bank", "BCA,Mandiri"},
                                                {"_first", int(request.account.hasDeposited)},
                                                {"_maxfdepo", Clerk::kLargestFirstDeposit}}));
}

Refusal checkLimit(const Request& request)
{
    // An `_act` of 2 asks about a withdrawal, the one act tested here. A balance of exactly the
    // smallest transfer is enough; an empty `_error` means no objection.
    const bool tooPoor = request.text("_act") == u"2" && request.account.balance < Clerk::kSmallestTransfer;
    return request.answer(
        reply("getCekLimitMoney", {{"_act", request.text("_act")},
                                   {"_error", tooPoor ? "Your balance is too low for a withdrawal." : ""}}));
}

Refusal countPendingDeposits(const Request& request)
{
    return request.answer(reply("getCekDepo", {{"_result", int(request.account.pendingDeposit > 0)}}));
}

/// The error code of the first detail of the transfer that is missing or impossible.
std::optional<int> faultyDetail(const Request& request)
{
    constexpr int badDate = 1;
    // The date is read with the C locale, which knows the month as Dec, so a date written as 5 Des
    // 2024 is read as 5 Dec 2024.
    const QString date = request.text("waktu").replace(u"Des"_s, u"Dec"_s);
    if (!QLocale::c().toDate(date, u"d MMM yyyy"_s).isValid())
        return badDate;

    int code = badDate;
    // The code follows from the position: the date has 1, so `time` is 2, `accname1` is 3 and so
    // on to 9 for `payment`. Reordering or inserting a key changes what the codes mean to the
    // client. A detail of blanks alone counts as missing.
    for (const char* key : {"time", "accname1", "rek1", "bname1", "accname2", "rek2", "bname2", "payment"}) {
        ++code;
        if (request.text(key).trimmed().isEmpty())
            return code;
    }
    return std::nullopt;
}

Refusal deposit(const Request& request)
{
    // The codes 0 and 11 lie outside the 1 to 9 that faultyDetail gives, so one `_error` field can
    // carry them all.
    constexpr int badAmount = 0;
    constexpr int stillPending = 11;
    const auto fail = [&request](const Value& error, const QString& text = {}) {
        return request.answer(reply("getDeposit", {{"_ada", false}, {"_error", error}, {"_text", text}}));
    };

    Account& account = request.account;
    const auto amount = request.chips("amount");
    // The limit depends on whether the account has deposited before. Both the smallest and the
    // largest amount are themselves accepted.
    const Chips largest = account.hasDeposited ? Clerk::kLargestDeposit : Clerk::kLargestFirstDeposit;
    if (!amount)
        return fail(badAmount);
    if (const auto code = faultyDetail(request))
        return fail(*code);
    // One deposit may wait at a time. This is tested after the details, so a faulty form is
    // reported first even while another deposit is pending.
    if (account.pendingDeposit > 0)
        return fail(stillPending);
    if (*amount < Clerk::kSmallestTransfer)
        return fail(Clerk::kSmallestTransfer); // a code that the client does not know is read as the minimum
    if (*amount > largest)
        return fail("3x", u"The largest deposit is %1."_s.arg(chipsText(largest)));

    // The clerk is reached only with a readable amount within the limits, complete details and no
    // other deposit pending.
    request.backend.clerk.takeDeposit(account, *amount);
    return request.answer(reply("getDeposit", {{"_ada", true}}));
}

// Memos

std::vector<Memo>* boxOf(const Request& request)
{
    const QString box = request.text("box");
    // Null for any other name; callers test for it.
    return box == u"inbox" ? &request.account.inbox : box == u"outbox" ? &request.account.outbox : nullptr;
}

Refusal listMemos(const Request& request)
{
    const std::vector<Memo>* box = boxOf(request);
    // An unknown box is answered like an empty one, with a count of 0 and no rows. Rows are
    // numbered from 0, and `result7_` carries the id that readMemo takes.
    const size_t count = box ? box->size() : 0;
    Value message = reply("getSeeMemo", {{"_box", request.text("box")}, {"_jum", count}});
    for (size_t row = 0; row < count; ++row) {
        const Memo& memo = (*box)[row];
        message.set(u"result1_%1"_s.arg(row), memo.correspondent);
        message.set(u"result3_%1"_s.arg(row), memo.subject);
        message.set(u"result5_%1"_s.arg(row), memo.read ? "1" : "0");
        message.set(u"result6_%1"_s.arg(row), memo.date.date().toString(Qt::ISODate));
        message.set(u"result7_%1"_s.arg(row), memo.id);
    }
    return request.answer(message);
}

Refusal readMemo(const Request& request)
{
    Account& account = request.account;
    // The inbox is searched first, so it wins if an id were in both boxes. An id found in neither
    // gets no answer.
    for (std::vector<Memo>* box : {&account.inbox, &account.outbox}) {
        const auto memo = std::ranges::find(*box, request.params["id"].toWhole(), &Memo::id);
        if (memo == box->end())
            continue;
        // Marked before the answer, so the next listMemos shows `result5_` as 1. `_mread` does not
        // tell this state but the box: 1 for the inbox, 2 for the outbox.
        memo->read = true;
        return request.answer(reply("getReadMemo", {{"_id", memo->id},
                                                    {"_mfrom", memo->correspondent},
                                                    {"_mto", account.name},
                                                    {"_msubject", memo->subject},
                                                    {"_mbody", memo->body},
                                                    {"_mquote", memo->quote},
                                                    {"_mdate", timeText(memo->date)},
                                                    {"_mread", box == &account.outbox ? 2 : 1}}));
    }
    return {};
}

Refusal sendMemo(const Request& request)
{
    // The text after the last separator is the new body, and all before it is the quote:
    // a##quote##b##quote##c gives the body c and the quote a##quote##b. Without a separator the
    // whole text is the body and the quote is empty.
    const QString separator = u"##quote##"_s;
    const QString body = request.text("body");
    const bool sent = request.backend.clerk.sendMemo(request.account, {.correspondent = request.text("to"),
                                                                       .subject = request.text("subject"),
                                                                       .body = body.section(separator, -1),
                                                                       .quote = body.section(separator, 0, -2)});
    // `_mes` is the number 1 on success and a text on failure; the conditional needs both sides
    // wrapped as Value to have one type.
    return request.answer(reply("getSendMemo", {{"_mes", sent ? Value(1) : Value("failed")}}));
}

Refusal markAllRead(const Request& request)
{
    // The outbox keeps its marks; its memos become read through readMemo.
    for (Memo& memo : request.account.inbox)
        memo.read = true;
    return request.answer(reply("getAllRead"));
}

Refusal clearBox(const Request& request)
{
    // Empties the whole box, read or not. An unknown box is left alone but still answered.
    if (std::vector<Memo>* box = boxOf(request))
        box->clear();
    return request.answer(reply("getDeleteMemo", {{"_box", request.text("box")}}));
}

// The names here are those the client sends and can differ from the `_cmd` of the answer:
// getCekDep is answered as getCekDepo, and getUserInfo2 as getUserInfo. Changing one does not
// change the other.
constexpr Command commands[] = {
    {"menu_ext", "getUserInfo2", getUserInfo},       {"menu_ext", "getCekMoney", getNotices},
    {"menu_ext", "getHapusBon2", dropNotice},        {"menu_ext", "getRunningTextAndro", getRunningText},
    {"menu_ext", "getTransferActive", getDetails},   {"menu_ext", "getGameStatus", getGameStatus},
    {"menu_ext", "getGameLobby", getGreatHands},     {"menu_ext", "getAvatarList", getStockPictures},
    {"menu_ext", "getNamaBank", getBanks},           {"menu_ext", "getCekLimitMoney", checkLimit},
    {"menu_ext", "getCekDep", countPendingDeposits}, {"menu_ext", "getDeposit", deposit},
    {"menu_ext", "getSeeMemo", listMemos},           {"menu_ext", "getReadMemo", readMemo},
    {"menu_ext", "getSendMemo", sendMemo},           {"menu_ext", "getSetAllRead", markAllRead},
    {"menu_ext", "getDeleteMemo", clearBox},
};

} // namespace

std::span<const Command> menuCommands()
{
    return commands;
}

} // namespace holdem::house
