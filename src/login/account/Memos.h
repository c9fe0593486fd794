#pragma once

#include "login/Checks.h"
#include "login/account/MenuSession.h"

namespace holdem::login {

/// `Compose` is a box that the server knows and that holds nothing.
enum class MemoBox { Inbox, Outbox, Compose };

struct MemoRow {
    QString Subject; ///< with the correspondent, and a mark when unread
    QString Date;
    Value Id; ///< goes back to the server as it came
};

struct Memo {
    Value id;
    QString from;
    QString subject;
    QString date;
    QString body;
    QString quote; ///< the earlier memos of the exchange
    bool sentByPlayer = false;

    /// Three lines: the correspondent, the subject and the date.
    QString head() const;
    /// What an answer to this memo quotes.
    QString asQuote() const;
};

/// The messages between the player and the operator, which the server keeps.
class Memos : public QObject {
    Q_OBJECT

public:
    explicit Memos(MenuSession& session);

    /// Asks for the list of a box.
    void memo(MemoBox box);
    void readsmemo(const Value& id);
    [[nodiscard]] Refusal cekmemo(const QString& to, const QString& subject, const QString& body,
                                  const std::optional<Memo>& answered);
    void setAllRead();
    /// Empties the whole box.
    void deletememo(MemoBox box);

signals:
    void listed(holdem::login::MemoBox box, const QList<holdem::login::MemoRow>& rows);
    void opened(const holdem::login::Memo& memo);
    void sent();
    void message(const QString& text);

private:
    void getSeeMemo(const Value& reply);
    void getReadMemo(const Value& reply);
    void getSendMemo(const Value& reply);
    void getAllRead(const Value& reply);
    void getDeleteMemo(const Value& reply);

    MenuSession& session_;
};

} // namespace holdem::login
