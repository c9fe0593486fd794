#include "house/web/Pages.h"

#include "house/web/Pictures.h"
#include "platform/core/Settings.h"

#include <QRegularExpression>

namespace holdem::house {
namespace {

constexpr Chips smallestBalanceToPlay = 1'000;
constexpr Chips welcomeChips = 100'000;
constexpr int wrongPasswordsBeforeCheck = 3;
constexpr qsizetype largestUpload = 100 * 1024;

WebReply fields(const QStringList& values)
{
    return WebReply::text(values.join(u'#'));
}

WebReply image(const QByteArray& bytes, const char* type)
{
    return bytes.isEmpty() ? WebReply::error(404) : WebReply{.body = bytes, .contentType = type};
}

/// A key is "2", a digit and the multiplier, then in hexadecimal five more digits and the product of those two.
bool isLoginKey(const QString& key)
{
    static const QRegularExpression form(u"^2([1-9])([0-9])(?:3[1-9]){5}((?:3[0-9])+)$"_s);
    const QRegularExpressionMatch parts = form.match(key);
    const int multiplier = Settings::current().multiplier;
    return parts.hasMatch() && parts.captured(2).toInt() == multiplier &&
           QByteArray::fromHex(parts.captured(3).toLatin1()).toInt() == parts.captured(1).toInt() * multiplier;
}

BankAccount bankAccountIn(const WebRequest& form)
{
    return {form[u"BName"], form[u"BAName"], QStringList{form[u"BAno"], form[u"BAno1"], form[u"BAno2"]}.join(u'-')};
}

/// Keeps a player's text from adding a field to a reply.
QString asField(QString text)
{
    return text.remove(u'#');
}

} // namespace

WebReply Pages::answer(const WebRequest& request)
{
    struct Page {
        QString method;
        WebReply (Pages::*serve)(const WebRequest&);
    };
    static const QHash<QString, Page> pages{
        {u"/flash_txh.php"_s, {"GET", &Pages::configuration}},
        {u"/flash_home.php"_s, {"POST", &Pages::home}},
        {u"/koneksi_runtxt.php"_s, {"POST", &Pages::runningText}},
        {u"/koneksi_login.php"_s, {"GET", &Pages::logIn}},
        {u"/koneksi_verify.php"_s, {"POST", &Pages::checkLogin}},
        {u"/flash_daftar.php"_s, {"POST", &Pages::signUp}},
        {u"/flash_lupapass.php"_s, {"POST", &Pages::recoverPassword}},
        {u"/koneksi_menu.php"_s, {"GET", &Pages::accountData}},
        {u"/flash_withdrawtxh.php"_s, {"GET", &Pages::withdraw}},
        {u"/flash_changepass.php"_s, {"GET", &Pages::changePassword}},
        {u"/upload_ava.php"_s, {"POST", &Pages::uploadPicture}},
        {u"/copy_quarven.php"_s, {"POST", &Pages::copyStockPicture}},
        {u"/"_s, {"GET", &Pages::placard}},
        {u"/menu.php"_s, {"GET", &Pages::placard}},
        {u"/promo.php"_s, {"GET", &Pages::placard}},
        {u"/chat/index.php"_s, {"GET", &Pages::placard}},
    };
    const auto page = pages.find(request.path);
    if (page == pages.end())
        return picture(request.path.toLower());
    return page->method == request.method ? (this->*page->serve)(request) : WebReply::error(405);
}

void Pages::admit(const QByteArray& session, Account& account, bool complete)
{
    forget(session);
    forget(sessionOf_.value(&account));
    logins_.insert(session, {&account, complete});
    sessionOf_.insert(&account, session);
}

void Pages::forget(const QByteArray& session)
{
    if (const auto login = logins_.constFind(session); login != logins_.cend()) {
        sessionOf_.remove(login->account);
        logins_.erase(login);
    }
}

bool Pages::takeSignUp()
{
    const Milliseconds now = Clock::current().now();
    if (signUpsDue_ > now + (kSignUpsAtOnce - 1) * kSignUpInterval)
        return false;
    signUpsDue_ = std::max(signUpsDue_, now) + kSignUpInterval;
    return true;
}

Account* Pages::accountOf(const WebRequest& request) const
{
    const Login login = logins_.value(request.session);
    return login.complete ? login.account : nullptr;
}

Account* Pages::accountOf(const WebRequest& request, const QString& variable) const
{
    Account* account = accountOf(request);
    return account == backend_.accounts.find(request[variable]) ? account : nullptr;
}

WebReply Pages::configuration(const WebRequest&)
{
    QStringList addresses;
    QStringList ports;
    QStringList names;
    for (const quint16 port : gamePorts_) {
        addresses << u"127.0.0.1"_s;
        ports << QString::number(port);
        names << u"Casino %1"_s.arg(ports.size());
    }
    return fields({
        u"1.1.42"_s,
        QStringList{addresses.join(u','), ports.join(u','), backend_.zoneName, names.join(u',')}.join(u':'),
        QString::number(gamePorts_.size()),
        {},
        u"0"_s,
        u"0"_s,
        QString::number(smallestBalanceToPlay),
        u"0"_s, // not closed
        u"1"_s, // the site's number
        u"Your favourite colour?,Your first pet?,Your first school?,"_s,
        u"Jawa Barat,Jawa Timur,Bali,"_s,
        u"Jawa Barat:Bandung,Bogor,Cirebon,,Jawa Timur:Surabaya,Malang,,Bali:Denpasar,Singaraja"_s,
    });
}

WebReply Pages::home(const WebRequest&)
{
    std::array<QStringList, 44> lists;
    for (const GreatHand& hand : backend_.greatHands) {
        lists[0] << hand.name;
        lists[1] << QString::number(hand.prize);
        lists[2] << hand.date.date().toString(Qt::ISODate);
        lists[3] << Backend::picturePath(hand.name);
    }
    lists[4] << QString::number(backend_.jackpots.automatic);
    lists[21] = lists[23] = QStringList{u"1"_s}; // both banks are online
    lists[26] = QStringList{u"BCA"_s, u"Mandiri"_s, u"BNI"_s};
    lists[38] << QString::number(backend_.jackpots.sideBets);
    lists[43] << QString::number(Clerk::kLargestDeposit);

    QStringList values;
    for (const QStringList& list : lists)
        values << list.join(u',');
    return fields(values);
}

WebReply Pages::runningText(const WebRequest&)
{
    return WebReply::text(backend_.runningText);
}

WebReply Pages::logIn(const WebRequest& request)
{
    forget(request.session);
    if (!isLoginKey(request[u"key"]))
        return WebReply::text(u"This client's login key is not accepted.##"_s);

    Account* account = backend_.accounts.find(request[u"login"].remove(u' '));
    if (!account || account->passwordDigest != request[u"pass"]) {
        if (account)
            ++account->wrongPasswords;
        return WebReply::text(u"refused"_s);
    }

    const bool check = account->asksLoginCheck || account->wrongPasswords >= wrongPasswordsBeforeCheck;
    if (!check)
        account->wrongPasswords = 0;
    const QByteArray session = makeToken().toLatin1();
    admit(session, *account, !check);
    return {.body = check ? "verify" : "", .session = session};
}

WebReply Pages::checkLogin(const WebRequest& request)
{
    // A login gets one try.
    Account* account = logins_.value(request.session).account;
    forget(request.session);
    const QString typed = request[u"val"];
    if (!account || !(request[u"ran"] == u"0" ? account->bank.hasHolder(typed) : account->bank.hasNumber(typed)))
        return WebReply::text(u"wrong"_s);
    account->wrongPasswords = 0;
    admit(request.session, *account, true);
    return {};
}

WebReply Pages::signUp(const WebRequest& form)
{
    static const QRegularExpression nameForm(QRegularExpression::anchoredPattern(u"[A-Za-z0-9]{4,8}"_s));
    const QString name = form[u"UName"];
    if (!fitsFields(form.variables))
        return fields({u"A field holds %1 characters at most."_s.arg(kMostFieldChars), {}});
    if (!nameForm.match(name).hasMatch())
        return fields({u"A user name has 4 to 8 letters or digits."_s, {}});
    if (backend_.accounts.find(name) || name.compare(u"null", Qt::CaseInsensitive) == 0)
        return fields({u"That user name is taken."_s, {}});
    if (form[u"Pass"].isEmpty() || form[u"Pass"] != form[u"CPass"])
        return fields({u"The two passwords differ."_s, {}});
    if (!takeSignUp())
        return fields({u"Many accounts were opened just now. Please try again in a minute."_s, {}});

    Account& account = backend_.accounts.add(name, form[u"Pass"], welcomeChips);
    account.fullName = form[u"FName"];
    account.email = form[u"Email"];
    account.bank = bankAccountIn(form);
    account.question = form[u"tanya"];
    account.answer = form[u"jawab"];
    account.province = form[u"Prov"];
    account.city = form[u"City"];
    return fields({u"Your account is ready."_s, u"ok"_s});
}

WebReply Pages::recoverPassword(const WebRequest& form)
{
    Account* account = backend_.accounts.find(form[u"UName"]);
    const BankAccount bank = bankAccountIn(form);
    if (!account || account->email.compare(form[u"Email"], Qt::CaseInsensitive) != 0 ||
        account->bank.bank != bank.bank || !account->bank.hasHolder(bank.holder) ||
        !account->bank.hasNumber(bank.number))
        return WebReply::text(u"These details match no account."_s);

    if (account->question.isEmpty())
        return fields({u"step2"_s, u"**"_s, {}});
    if (form[u"_step"] != u"true") {
        return fields({u"step2"_s, asField(account->question + u"**"_s + account->answer.left(3)),
                       u"Please answer your security question."_s});
    }
    if (!account->hasAnswer(form[u"answer"]))
        return WebReply::text(u"That answer is wrong."_s);

    const QString password = makeToken().left(8);
    account->setPasswordDigest(digestOf(password));
    return WebReply::text(u"Your new password is "_s + password);
}

WebReply Pages::accountData(const WebRequest& request)
{
    const Account* account = accountOf(request, u"login"_s);
    if (!account)
        return WebReply::error(403);
    return fields({account->name,
                   account->chipsInTrouble ? u"balance"_s : QString(),
                   {},
                   {},
                   {},
                   {},
                   {},
                   QString::number(account->balance),
                   backend_.webAddress,
                   backend_.webAddress,
                   account->credential,
                   account->status});
}

WebReply Pages::withdraw(const WebRequest& request)
{
    Account* account = accountOf(request);
    const auto amount = toChips(request[u"amount"]);
    if (!account || !amount)
        return fields({u"Fail"_s, {}});
    if (account->passwordDigest != request[u"pass"])
        return fields({u"Pass"_s, u"Your password is wrong."_s});
    return fields({u"Pass"_s, backend_.clerk.withdraw(*account, *amount).value_or(u"Success"_s)});
}

WebReply Pages::changePassword(const WebRequest& request)
{
    Account* account = accountOf(request);
    if (!account)
        return fields({u"Fail"_s, {}});
    const auto refuse = [](const QString& reason) { return fields({u"Pass"_s, reason, u"0"_s, {}}); };
    if (!fitsFields(request.variables))
        return refuse(u"A field holds %1 characters at most."_s.arg(kMostFieldChars));
    if (account->passwordDigest != request[u"old"])
        return refuse(u"Your old password is wrong."_s);
    if (request[u"new1"].isEmpty() || request[u"new1"] != request[u"new2"])
        return refuse(u"The two new passwords differ."_s);
    if (!account->hasAnswer(request[u"answer"]) || !account->bank.hasNumber(request[u"rek"]))
        return refuse(u"The answer or the account number is wrong."_s);

    account->setPasswordDigest(request[u"new1"]);
    return fields({u"Pass"_s, u"Your password has been changed."_s, u"1"_s, account->credential});
}

WebReply Pages::uploadPicture(const WebRequest& request)
{
    Account* account = accountOf(request, u"Name"_s);
    if (!account)
        return WebReply::error(403);
    const QByteArray file = request.files.value(u"as3"_s);
    if (file.size() > largestUpload || pictures::isTooLarge(file)) {
        // In the words of the menu's own refusal of a file too large.
        return {.status = 413,
                .body = "<result><status>Image too large \n (max 100KB)</status></result>",
                .contentType = "text/xml"};
    }
    const QByteArray portrait = pictures::toPortrait(file);
    if (portrait.isEmpty())
        return WebReply::error(415);
    account->picture = portrait;
    return {.body = "<result><status>OK</status></result>", .contentType = "text/xml"};
}

WebReply Pages::copyStockPicture(const WebRequest& request)
{
    Account* account = accountOf(request, u"Nama"_s);
    const QByteArray portrait = pictures::toPortrait(pictures::stock(request[u"PicId"]));
    if (!account || portrait.isEmpty())
        return WebReply::text(u"No"_s);
    account->picture = portrait;
    return WebReply::text(u"Yes"_s);
}

WebReply Pages::placard(const WebRequest&)
{
    return {.body = "<!doctype html><title>The house</title>"
                    "<body style='background:#17212b;color:#f2efe6;font-family:sans-serif;text-align:center'>"
                    "<h1>The house</h1><p>An operator shows its promotions and its chat here. The house has none.",
            .contentType = "text/html; charset=utf-8"};
}

WebReply Pages::picture(const QString& path)
{
    static const QRegularExpression stock(uR"(^/avatar/public/rvd/(\w+)\.png$)"_s);
    static const QRegularExpression own(uR"(^/avatar/(?:rvd/)?\w/(\w+)\.jpg$)"_s);
    if (path == u"/avatar/default.jpg")
        return image(pictures::defaultPortrait(), "image/jpeg");
    if (const auto match = stock.match(path); match.hasMatch())
        return image(pictures::stock(match.captured(1)), "image/png");

    const Account* account = backend_.accounts.find(own.match(path).captured(1));
    if (!account)
        return WebReply::error(404);
    return image(account->picture.isEmpty() ? pictures::portrait(account->id) : account->picture, "image/jpeg");
}

} // namespace holdem::house
