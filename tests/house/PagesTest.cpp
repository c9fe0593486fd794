/*
 * Sends requests straight to Pages::answer, with no socket or server between, and checks logins,
 * sign-ups, password changes and picture uploads. Each test gets a fresh fixture, so accounts,
 * sessions and the clock start anew. A test usually logs in first and passes the session bytes it
 * got back with its later requests. Results are read both from the replies and from the backend's
 * accounts, which the tests also alter directly to set up a case.
 */
#include "house/web/Pages.h"
#include "house/web/Pictures.h"
#include "support/Environment.h"

#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>

namespace holdem::house {
namespace {

using testing::HasSubstr;

/// The pages alone, asked as the web server hands them each request.
class AVisitor : public testing::Test {
protected:
    // The session and files are optional here, but the request takes files before session, so the
    // braces below swap the two.
    WebReply ask(const char* method, const char* path, const QHash<QString, QString>& variables,
                 const QByteArray& session = {}, const QHash<QString, QByteArray>& files = {})
    {
        return pages.answer({QString::fromLatin1(method), QString::fromLatin1(path), variables, files, session});
    }

    /// The session of a login; empty when refused. The key is the digits 12345 scrambled with the multiplier 7.
    QByteArray logIn(const QString& name, const QString& password = u"poker"_s)
    {
        return ask("GET", "/koneksi_login.php",
                   {{u"login"_s, name}, {u"pass"_s, digestOf(password)}, {u"key"_s, u"23731323334353231"_s}})
            .session;
    }

    // Judges by the menu page's status alone, so a session that has lost its place or still waits
    // for its check counts as not logged in.
    bool isLoggedIn(const QByteArray& session, const QString& name)
    {
        return ask("GET", "/koneksi_menu.php", {{u"login"_s, name}}, session).status == 200;
    }

    QString signUp(const QString& name)
    {
        const WebReply reply =
            ask("POST", "/flash_daftar.php", {{u"UName"_s, name}, {u"Pass"_s, u"pass"_s}, {u"CPass"_s, u"pass"_s}});
        return QString::fromUtf8(reply.body);
    }

    // Members are constructed in this order and destroyed in reverse: the backend must exist
    // before the pages are built on it.
    Environment environment;
    Backend backend{Options{}};
    Pages pages{backend};
};

TEST_F(AVisitor, AnAccountKeepsOneLoginTheLast)
{
    const QByteArray first = logIn(u"demo"_s);
    const QByteArray guest = logIn(u"guest"_s);
    ASSERT_TRUE(isLoggedIn(first, u"demo"_s));
    const QByteArray second = logIn(u"demo"_s);
    EXPECT_FALSE(isLoggedIn(first, u"demo"_s));
    EXPECT_TRUE(isLoggedIn(second, u"demo"_s));
    EXPECT_TRUE(isLoggedIn(guest, u"guest"_s));

    // A login that waits for its check takes the place too, and the check gives it back.
    backend.accounts.find(u"demo"_s)->asksLoginCheck = true;
    // The new login displaces the second session at once, before its check is answered.
    const QByteArray checked = logIn(u"demo"_s);
    EXPECT_FALSE(isLoggedIn(second, u"demo"_s));
    // An empty body is the success reply here; the same session then counts as logged in, with no
    // new one issued.
    EXPECT_EQ(ask("POST", "/koneksi_verify.php", {{u"ran"_s, u"1"_s}, {u"val"_s, u"1234567890"_s}}, checked).body, "");
    EXPECT_TRUE(isLoggedIn(checked, u"demo"_s));
    // The account's flag stays set after a passed check, so this login waits again and, though
    // unfinished, ends the checked session.
    EXPECT_FALSE(isLoggedIn(logIn(u"demo"_s), u"demo"_s)) << "the check is asked again";
    EXPECT_FALSE(isLoggedIn(checked, u"demo"_s));
}

TEST_F(AVisitor, SignsUpAFewAccountsInARowAndThenOneEachInterval)
{
    int opened = 0;
    // The loop ends at the first refusal, leaving the count of accepted sign-ups in opened and the
    // refused name as its number. The assertion keeps a missing limit from looping forever.
    for (; signUp(u"user%1"_s.arg(opened)).endsWith(u"#ok"_s); ++opened)
        ASSERT_LT(opened, 100);
    EXPECT_EQ(opened, Pages::kSignUpsAtOnce);
    // The allowance is already used up, so getting the complaint about the name shows which test
    // comes first.
    EXPECT_EQ(signUp(u"x"_s), u"A user name has 4 to 8 letters or digits.#"_s) << "a form is judged first";
    EXPECT_EQ(signUp(u"user%1"_s.arg(opened)), u"Many accounts were opened just now. Please try again in a minute.#"_s);
    EXPECT_EQ(backend.accounts.find(u"user%1"_s.arg(opened)), nullptr);

    // One millisecond short is still refused, and that refusal does not restart the wait: the next
    // millisecond is enough. It earns one account, so late2 has to wait.
    environment.clock.advance(Pages::kSignUpInterval - 1ms);
    EXPECT_FALSE(signUp(u"late1"_s).endsWith(u"#ok"_s));
    environment.clock.advance(1ms);
    EXPECT_TRUE(signUp(u"late1"_s).endsWith(u"#ok"_s));
    EXPECT_FALSE(signUp(u"late2"_s).endsWith(u"#ok"_s));
    environment.clock.advance(Pages::kSignUpsAtOnce * Pages::kSignUpInterval);
    EXPECT_TRUE(signUp(u"late2"_s).endsWith(u"#ok"_s));
}

TEST_F(AVisitor, ChangesThePasswordOnlyWithinTheFieldsThatSignUpHolds)
{
    const QByteArray session = logIn(u"demo"_s);
    // Reads the current digest on each call, so the old password is right and only the new one can
    // decide the result. The reply is split at '#', and its third field is the verdict: "1" for
    // changed, "0" for refused.
    const auto change = [&](const QString& fresh) {
        const QHash<QString, QString> form{{u"old"_s, backend.accounts.find(u"demo"_s)->passwordDigest},
                                           {u"new1"_s, fresh},
                                           {u"new2"_s, fresh},
                                           {u"answer"_s, u"green"_s},
                                           {u"rek"_s, u"1234567890"_s}};
        return QString::fromUtf8(ask("GET", "/flash_changepass.php", form, session).body).split(u'#').value(2);
    };
    // One character over the limit and far over it are both refused with the digest untouched;
    // exactly the limit is accepted and stored as sent.
    EXPECT_EQ(change(QString(kMostFieldChars + 1, u'x')), u"0"_s);
    EXPECT_EQ(change(QString(2'000, u'x')), u"0"_s);
    EXPECT_EQ(backend.accounts.find(u"demo"_s)->passwordDigest, digestOf(u"poker"_s));
    EXPECT_EQ(change(QString(kMostFieldChars, u'x')), u"1"_s);
    EXPECT_EQ(backend.accounts.find(u"demo"_s)->passwordDigest, QString(kMostFieldChars, u'x'));
}

TEST_F(AVisitor, UploadsAPictureOfNoMorePixelsThanThePortraitsBound)
{
    const QByteArray session = logIn(u"demo"_s);
    constexpr int most = pictures::kMostSide;
    // Qt writes no GIF: one of a pixel, and the same claiming 60,000 pixels a side in a file of 43 bytes.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f904010000"
                                               "00002c00000000010001000002024401003b");
    // A GIF states its size twice, in the screen header at byte 6 and in the image descriptor at
    // byte 32, low byte first: 60 ea is 0xEA60, or 60,000. Both are changed so that they agree.
    const QByteArray hugeGif = QByteArray(gif).replace(6, 4, "\x60\xea\x60\xea").replace(32, 4, "\x60\xea\x60\xea");
    const auto file = [&](QSize size, const char* format) {
        if (qstrcmp(format, "GIF") == 0)
            return size.width() > most ? hugeGif : gif;
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return buffer.data();
    };
    // One pixel too many on either side is enough for 413, however short the other side is, while
    // the full square passes.
    const struct {
        QSize size;
        const char* format;
        int status;
    } cases[] = {
        {{most, most}, "PNG", 200},     {{most + 1, 8}, "PNG", 413}, {{8, most + 1}, "JPEG", 413},
        {{4'096, 4'096}, "PNG", 413},   {{1, 1}, "GIF", 200},        {{64, 64}, "JPEG", 200},
        {{60'000, 60'000}, "GIF", 413}, {{64, 64}, "BMP", 415}, // no kind that the menu's chooser offers
    };
    for (const auto& [size, format, status] : cases) {
        Account& demo = *backend.accounts.find(u"demo"_s);
        // Without this, a picture kept from an earlier accepted case would hide whether this one
        // was stored.
        demo.picture.clear();
        const WebReply reply =
            ask("POST", "/upload_ava.php", {{u"Name"_s, u"demo"_s}}, session, {{u"as3"_s, file(size, format)}});
        EXPECT_EQ(reply.status, status) << size.width() << "x" << size.height() << " " << format;
        EXPECT_EQ(demo.picture.isEmpty(), status != 200);
        if (status == 413) {
            EXPECT_THAT(reply.body.toStdString(), HasSubstr("Image too large \n (max 100KB)"));
        }
    }
}

} // namespace
} // namespace holdem::house
