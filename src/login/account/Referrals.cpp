#include "login/account/Referrals.h"

#include "platform/net/Form.h"

namespace holdem::login {
namespace {

/// Turns parallel lists into rows; the first list says how many there are.
QList<QStringList> rowsOf(const Value& reply, std::initializer_list<const char*> lists)
{
    QList<QStringList> rows(reply[*lists.begin()].size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (const char* list : lists)
            rows[i].append(reply[list][i].toText());
    }
    return rows;
}

} // namespace

Referrals::Referrals(MenuSession& session, const Account& account) : session_(session), account_(account)
{
    session.route(u"getReferral"_s, this, &Referrals::getReferral);
    session.route(u"getSearchReferral"_s, this, &Referrals::getSearchReferral);
}

QString Referrals::link() const
{
    return account_.reflink + u"/ref.php?"_s + QString::fromLatin1(encodeForm({{"ref", account_.login}}));
}

void Referrals::sendRef()
{
    session_.sendAdding(u"getReferral"_s, {{"pass", account_.pass}});
}

void Referrals::searchRef(const QString& start, const QString& end)
{
    session_.sendAdding(u"searchReferral"_s, {{"pass", account_.pass}, {"tgl1", start}, {"tgl2", end}});
}

void Referrals::getReferral(const Value& reply)
{
    emit listed({rowsOf(reply, {"_datauser", "_tdate", "_tover", "_commision"}), reply["_gto"].toText(),
                 reply["_gcom"].toText()});
}

void Referrals::getSearchReferral(const Value& reply)
{
    emit searched({rowsOf(reply, {"_tdate", "_ttlx", "_ttlz"}), reply["_totx"].toText(), reply["_totz"].toText()});
}

} // namespace holdem::login
