#include "login/account/AccountData.h"

#include "login/site/HandOver.h"

#include <cmath>

namespace holdem::login {
namespace {

constexpr int kAccountFields = 12;
constexpr Milliseconds kBalanceRetry = 3s;
constexpr Milliseconds kNoticePeriod = 60s;
constexpr Milliseconds kRunningTextPeriod = 30s;

} // namespace

AccountData::AccountData(const Site& site, MenuSession& session) : site_(site), session_(session)
{
    session.route(u"getUserInfo"_s, this, &AccountData::getUserInfo);
    session.route(u"getCekMoney"_s, this, &AccountData::getCekMoney);
    session.route(u"getTransferActive"_s, this, &AccountData::getTransferActive);
    session.route(u"getRunningText"_s, this, &AccountData::getRunningText);
}

void AccountData::load()
{
    account_.login = handover::loginName();
    emit changed();
    page_.cancel();
    page_ = Http::current().get(site_.apath + u"/koneksi_menu.php"_s, {{"login", account_.login}, {"game", ""}}, this,
                                [this](const HttpReply& reply) { onAccountLoaded(reply.text()); });
}

void AccountData::refreshBalance()
{
    session_.send(u"getUserInfo2"_s);
}

void AccountData::clear()
{
    page_.cancel();
    balanceRetry_.stop();
    account_ = {};
    emit changed();
}

void AccountData::onAccountLoaded(const QString& reply)
{
    const QStringList fields = reply.split(u'#');
    if (fields.size() < kAccountFields) {
        emit unavailable();
        return;
    }

    account_.maintenance = fields[2] == u"maintenance";
    account_.reflink = fields[8];
    account_.pass = fields[10];
    account_.userstat = {fields[11]};
    setBalance(toNumber(fields[7]));
    handover::savecookiepass(account_.pass);
    cekUserinfo();

    if (fields[1] == u"balance") {
        emit chipsInTrouble();
        return;
    }
    session_.smartConnect(site_.smart, account_.login, account_.pass);
    noticePoll_.startRepeating(kNoticePeriod, [this] { askForNotices(); });
}

void AccountData::cekUserinfo()
{
    if (session_.isInLobby())
        refreshBalance();
    else
        balanceRetry_.startOnce(kBalanceRetry, [this] { cekUserinfo(); });
}

void AccountData::askForNotices()
{
    session_.send(u"getCekMoney"_s, Value::object());
}

void AccountData::setBalance(Amount balance)
{
    account_.balance = std::isfinite(balance) ? balance : 0;
    emit changed();
}

void AccountData::getUserInfo(const Value& reply)
{
    setBalance(reply["_saveDeposit"].toNumber());
    if (reply["_depositPending"].toNumber() == 1 && !std::exchange(pendingDepositSeen_, true))
        askForNotices();
}

void AccountData::getCekMoney(const Value& reply)
{
    if (reply["_depositPending"].toWhole() == 0 || reply["_msgCode"].toText() == u"0")
        return;

    if (const QString text = reply["_depositMsg"].toText(); !text.isEmpty())
        emit noticeArrived(text);
    const Value& id = reply[u"_id"_s + numberText(reply["_total"].toNumber() - 1)];
    if (id.isPresent())
        session_.send(u"getHapusBon2"_s, Value::object({{"_id", id}}));
    // The notice says that money has moved; only the server knows what is there now.
    refreshBalance();
}

void AccountData::getTransferActive(const Value& reply)
{
    const Value& question = reply["_question"];
    account_.joindate = reply["_joindate"].toText();
    account_.question = question.isPresent() ? std::optional(question.toText()) : std::nullopt;
    account_.answer = reply["_answer"].toText();
    account_.bankAccName = reply["_bankaccname"].toText();
    account_.bankRek = reply["_bankaccno"].toText();
    account_.bankName = reply["_bankname"].toText();
}

void AccountData::getRunningText(const Value& reply)
{
    emit runningTextArrived(reply["_runText"].toText());
    if (!runningTextPoll_.isRunning())
        runningTextPoll_.startRepeating(kRunningTextPeriod, [this] { session_.send(u"getRunningTextAndro"_s); });
}

} // namespace holdem::login
