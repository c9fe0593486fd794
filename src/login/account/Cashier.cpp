#include "login/account/Cashier.h"

#include "login/Digest.h"
#include "login/Format.h"

namespace holdem::login {
namespace {

using ErrorTexts = QHash<QString, QString>;

const ErrorTexts kDepositErrors{
    {"0", "Periksa nominal uang anda"},
    {"1", "Isi tanggal transfer"},
    {"2", "Isi waktu transfer"},
    {"3", "Isi nama account bank"},
    {"4", "Isi nomor rekening"},
    {"5", "Isi nama bank"},
    {"6", "Isi nama account bank"},
    {"7", "Isi nomor rekening"},
    {"8", "Isi nama bank"},
    {"9", "Pilih jenis pembayaran"},
    {"11", "Anda masih memiliki deposit pending"},
};

const ErrorTexts kWithdrawalErrors{
    {"0", "periksa amount anda"},  {"1", "Periksa password anda"},
    {"2", "Penarikan dana gagal"}, {"3", "Dana penarikan melewati jumlah coin anda"},
    {"4", "Password anda salah"},  {"5", "Penarikan dana gagal, Cobalah beberapa saat lagi"},
};

const ErrorTexts kTransferErrors{
    {"0", "Check amount"},
    {"1", "Fill the receiver name"},
    {"2", "Fill amount"},
    {"3", ""},
    {"4", "Cannot process a transfer right now"},
    {"5", "Transfer failed"},
    {"6", "Error, you cannot send to your self"},
    {"7", "Check sender"},
    {"8", "Check sender"},
    {"9", "Check amount"},
    {"10", "Password not match"},
    {"11", "Check your receiver"},
};

/// An `_error` that is no code is the least amount that the server takes.
QString errorText(const Value& reply, const ErrorTexts& texts, const QString& minimum)
{
    const QString error = reply["_error"].toText();
    return error == u"3x" ? reply["_text"].toText() : texts.value(error, minimum + error);
}

} // namespace

Cashier::Cashier(const Site& site, MenuSession& session, AccountData& data)
    : site_(site), session_(session), data_(data)
{
    session.route(u"getNamaBank"_s, this, &Cashier::namabank);
    session.route(u"getCekLimitMoney"_s, this, &Cashier::getCekLimitMoney);
    session.route(u"getCekDepo"_s, this, &Cashier::getCekDepo);
    session.route(u"getDeposit"_s, this, &Cashier::getDeposit);
    session.route(u"getWithdraw"_s, this, &Cashier::getWithdraw);
    session.route(u"getTransferMoney"_s, this, &Cashier::getTransferMoney);
}

void Cashier::cekNamaBank()
{
    session_.send(u"getNamaBank"_s);
}

void Cashier::namabank(const Value& reply)
{
    const QStringList holders = reply["_bankaccname"].toText().split(u',');
    const QStringList numbers = reply["_bankaccno"].toText().split(u',');
    const QStringList banks = reply["_bank"].toText().split(u',');

    terms_ = {.firstdepo = reply["_first"].toNumber(), .maxfdepo = reply["_maxfdepo"].toNumber()};
    for (qsizetype i = 0; i < banks.size(); ++i)
        terms_.destinations.append({holders.value(i), numbers.value(i), banks[i]});
}

void Cashier::onDeposit()
{
    session_.send(u"getCekLimitMoney"_s, Value::object({{"_act", "1"}}));
}

void Cashier::onWithdraw()
{
    session_.send(u"getCekLimitMoney"_s, Value::object({{"_act", "2"}}));
}

void Cashier::getCekLimitMoney(const Value& reply)
{
    const QString error = reply["_error"].toText();
    const QString act = reply["_act"].toText();
    if (!error.isEmpty())
        emit message(error);
    else if (act == u"1")
        emit depositAllowed();
    else if (act == u"2")
        emit withdrawalAllowed();
}

void Cashier::sendDeposit()
{
    session_.send(u"getCekDep"_s);
}

void Cashier::getCekDepo(const Value& reply)
{
    if (reply["_result"].toNumber() > 0)
        emit depositPending(u"Tidak dapat melakukan Deposit saat ini. Anda masih memiliki deposit pending"_s);
}

Refusal Cashier::checkDeposit(const DepositForm& form) const
{
    if (!form.destination)
        return u"Pilih Bank tujuan"_s;

    const auto amount = typedAmount(form.amount);
    const auto exceeds = [&](Amount most) { return amount && static_cast<Amount>(*amount) > most; };
    const QString maximum = u"Maximum Deposit adalah "_s;
    return firstFailure({
        {exceeds(*maxDepo_), maximum + Comma(*maxDepo_)},
        {terms_.firstdepo < 1 && exceeds(terms_.maxfdepo), maximum + Comma(terms_.maxfdepo)},
        {form.amount.isEmpty(), "isi Amount"},
        {!amount, kDepositErrors["0"]},
        {isBlank(form.ownBank), "Isi nama bank"},
        {form.destination->holder.isEmpty(), "Isi nama account tujuan"},
        {form.destination->number.isEmpty(), "Isi no.rekening tujuan"},
        {form.destination->bank.isEmpty(), "Isi bank Tujuan"},
    });
}

void Cashier::setMaxDeposit(std::optional<Amount> maxDepo)
{
    maxDepo_ = maxDepo;
    if (waiting_ && maxDepo_) {
        if (const Refusal refusal = deposit(*std::exchange(waiting_, std::nullopt)))
            emit depositRefused(*refusal);
    }
}

void Cashier::onMaxDepositMissing()
{
    if (std::exchange(waiting_, std::nullopt))
        emit depositRefused(kConnectionFailed);
}

Refusal Cashier::deposit(const DepositForm& form)
{
    // A maximum that the home page has not given is no maximum of 0: the amount is judged once the page has come.
    if (form.destination && !maxDepo_) {
        waiting_ = form;
        emit maxDepositWanted();
        return std::nullopt;
    }
    if (auto refusal = checkDeposit(form))
        return refusal;

    const Account& account = data_.account();
    session_.send(u"getDeposit"_s, Value::object({
                                       {"amount", *typedAmount(form.amount)},
                                       {"waktu", form.date},
                                       {"time", form.time},
                                       {"accname1", account.bankAccName},
                                       {"rek1", account.bankRek},
                                       {"bname1", form.ownBank},
                                       {"accname2", form.destination->holder},
                                       {"rek2", form.destination->number},
                                       {"bname2", form.destination->bank},
                                       {"payment", "Transfer"},
                                       {"remark", form.remark},
                                       {"joindate", account.joindate},
                                   }));
    return std::nullopt;
}

void Cashier::getDeposit(const Value& reply)
{
    if (isTrue(reply["_ada"]))
        emit depositPending(u"Deposit anda terkirim \n permintaan deposit sedang di proses..."_s);
    else
        emit depositRefused(errorText(reply, kDepositErrors, u"Deposit minimal = "_s));
}

Refusal Cashier::withdraw(const QString& amount, const QString& password)
{
    const Account& account = data_.account();
    const auto exact = typedAmount(amount);
    if (auto refusal = firstFailure({
            {amount.isEmpty(), "Isi amount"},
            {password.isEmpty(), "Isi password"},
            {isBlank(account.bankName) || isBlank(account.bankAccName) || isBlank(account.bankRek),
             "Tidak ada data bank"},
            {!exact, kWithdrawalErrors["0"]},
        }))
        return refusal;

    Http::current().get(site_.apath + u"/flash_withdrawtxh.php"_s,
                        {{"pass", hex_md5(password)}, {"amount", QString::number(*exact)}}, this,
                        [this](const HttpReply& reply) { onWithdrawLoaded(reply); });
    return std::nullopt;
}

void Cashier::onWithdrawLoaded(const HttpReply& reply)
{
    const QStringList fields = reply.text().split(u'#');
    QString text = fields.value(1);
    if (reply.ok && fields[0] != u"Pass") {
        emit withdrawalAnswered(u"Isi data dengan benar"_s, false);
    } else if (text.isEmpty()) {
        // No verdict came, yet the coins may have been taken.
        emit withdrawalAnswered(kConnectionFailed, false);
        data_.refreshBalance();
    } else if (text == u"Success") {
        noteWithdrawalTaken();
    } else {
        if (const qsizetype lineBreak = text.indexOf(u"<br>"); lineBreak >= 0)
            text.replace(lineBreak, 4, u'\n');
        emit withdrawalAnswered(text, false);
    }
}

void Cashier::getWithdraw(const Value& reply)
{
    if (isTrue(reply["_ada"])) {
        noteWithdrawalTaken();
    } else if (reply["_fatal"].toNumber() == 1) {
        emit withdrawalAnswered({}, false);
        emit expired();
    } else {
        emit withdrawalAnswered(errorText(reply, kWithdrawalErrors, u"dana penaikan minimal "_s), false);
    }
}

void Cashier::noteWithdrawalTaken()
{
    emit withdrawalAnswered(u"Permintaan anda terkirim \n Permintaan penarikan dana sedang dalam proses..."_s, true);
    data_.refreshBalance();
}

void Cashier::transfer(const QString& amount, const QString& receiver, const QString& aa)
{
    const qint64 exact = typedAmount(amount).value_or(0);
    if (const auto refusal = firstFailure({{exact < 1, "Fill amount"}, {receiver.isEmpty(), "Fill receiver"}})) {
        emit message(*refusal);
        return;
    }
    session_.send(
        u"getTransferMoney"_s,
        Value::object({{"amount", exact}, {"to", receiver}, {"aa", aa}, {"joindate", data_.account().joindate}}));
}

void Cashier::getTransferMoney(const Value& reply)
{
    if (const QString error = reply["_error"].toText(); kTransferErrors.contains(error))
        emit message(kTransferErrors[error]);
    if (reply["_a"].toText() == u"2" && isTrue(reply["_ada"])) {
        emit message(u"Success Transfer  %1 To %2"_s.arg(Comma(reply["_amount"].toNumber()), reply["_to"].toText()));
        data_.refreshBalance();
    }
}

} // namespace holdem::login
