#include "login/account/Memos.h"

namespace holdem::login {
namespace {

Value naming(MemoBox box)
{
    static constexpr std::array names{"inbox", "outbox", "compose"};
    return Value::object({{"box", names[static_cast<size_t>(box)]}});
}

/// The box that a reply is about, if it is one that holds memos.
std::optional<MemoBox> boxOf(const Value& reply)
{
    for (const MemoBox box : {MemoBox::Inbox, MemoBox::Outbox}) {
        if (reply["_box"] == naming(box)["box"])
            return box;
    }
    return std::nullopt;
}

} // namespace

QString Memo::head() const
{
    return u"%1 : %2\nSubject : %3\ndate : %4"_s.arg(sentByPlayer ? u"Send to "_s : u"From"_s, from, subject, date);
}

QString Memo::asQuote() const
{
    return u"%1 : %2\n%3"_s.arg(from, body, quote);
}

Memos::Memos(MenuSession& session) : session_(session)
{
    session.route(u"getSeeMemo"_s, this, &Memos::getSeeMemo);
    session.route(u"getReadMemo"_s, this, &Memos::getReadMemo);
    session.route(u"getSendMemo"_s, this, &Memos::getSendMemo);
    session.route(u"getAllRead"_s, this, &Memos::getAllRead);
    session.route(u"getDeleteMemo"_s, this, &Memos::getDeleteMemo);
}

void Memos::memo(MemoBox box)
{
    session_.send(u"getSeeMemo"_s, naming(box));
}

void Memos::getSeeMemo(const Value& reply)
{
    const auto box = boxOf(reply);
    if (!box)
        return;

    QList<MemoRow> rows;
    for (int i = 0, count = announcedCount(reply, "_jum"); i < count; ++i) {
        const auto column = [&](int number) { return reply[u"result%1_%2"_s.arg(number).arg(i)]; };
        const QString mark = column(5).toText() == u"0" ? u"ø "_s : QString();
        rows.append({mark + u"[%1] %2"_s.arg(column(1).toText(), column(3).toText()), column(6).toText(), column(7)});
    }
    emit listed(*box, rows);
}

void Memos::readsmemo(const Value& id)
{
    session_.send(u"getReadMemo"_s, Value::object({{"id", id}}));
}

void Memos::getReadMemo(const Value& reply)
{
    emit opened({.id = reply["_id"],
                 .from = reply["_mfrom"].toText(),
                 .subject = reply["_msubject"].toText(),
                 .date = reply["_mdate"].toText(),
                 .body = reply["_mbody"].toText().replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n'),
                 .quote = reply["_mquote"].toText().remove(u'\r'),
                 .sentByPlayer = reply["_mread"].toNumber() > 1});
}

Refusal Memos::cekmemo(const QString& to, const QString& subject, const QString& body,
                       const std::optional<Memo>& answered)
{
    if (auto refusal = firstFailure({
            {subject.size() < 5, "Check Subject"},
            {body.isEmpty(), "Please check the message"},
            {to.isEmpty(), "Please check your destination"},
        }))
        return refusal;

    Value request = Value::object({{"to", to}, {"subject", subject}, {"body", body}});
    if (answered)
        request.set(u"body"_s, answered->asQuote() + u"##quote##"_s + body).set(u"memoid"_s, answered->id);
    session_.send(u"getSendMemo"_s, request);
    return std::nullopt;
}

void Memos::getSendMemo(const Value& reply)
{
    if (reply["_mes"].toNumber() == 1) {
        emit message(u"Memo Berhasil Dikirim"_s);
        emit sent();
    } else if (reply["_mes"].toText() == u"failed") {
        emit message(u"pengiriman memo gagal, silakan ulangi beberapa saat kemudian."_s);
    }
}

void Memos::setAllRead()
{
    session_.send(u"getSetAllRead"_s, Value::object());
}

void Memos::getAllRead(const Value&)
{
    memo(MemoBox::Inbox);
}

void Memos::deletememo(MemoBox box)
{
    session_.send(u"getDeleteMemo"_s, naming(box));
}

void Memos::getDeleteMemo(const Value& reply)
{
    if (const auto box = boxOf(reply))
        memo(*box);
}

} // namespace holdem::login
