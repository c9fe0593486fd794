/*
 * Draws one of two questions when it is built and passes the typed answer to Login together with
 * the question it belongs to. Login reports a check that could not be delivered by a signal, which
 * the form shows as a failure.
 */
#include "login/screens/LoginCheckScreen.h"

#include "login/entry/Login.h"
#include "platform/core/Random.h"

namespace holdem::login {

LoginCheckScreen::LoginCheckScreen(Login& login) : FormScreen(u"Login check"_s, {190, 120, 420, 258})
{
    // Drawn once per screen, so that the label, the hint and the answer sent later all go by the
    // same question.
    const auto ran = static_cast<CheckQuestion>(Random::current().below(2));
    const bool number = ran == CheckQuestion::AccountNumber;

    addParagraph(u"To protect your account, please answer one more question."_s, {kPadding, 60, 372, 20});
    add<Text>(u"question"_s, number ? u"Nomor Rekening Bank"_s : u"Nama Rekening Bank"_s, theme::kStrong.sized(14),
              QRectF(kPadding, 94, 372, 20));
    TextInput* val = addField(u"val"_s, {}, {kPadding, 120, 372, 36});
    add<Text>(u"ket"_s, number ? u"hanya isi nomor rekening tanpa spasi"_s : QString(), theme::kLabel,
              QRectF(kPadding, 161, 372, 18));

    addFooter(u"btn_send_1"_s, u"Send"_s, SendButton::WhileWaiting::Disabled, [&login, val, ran]() -> Refusal {
        if (val->text().isEmpty())
            return u"Jawaban harus diisi"_s;
        login.koneksiVerify(val->text(), ran);
        return std::nullopt;
    });
    connect(&login, &Login::checkUndelivered, this, [this] { showFailure(kConnectionFailed); });
}

} // namespace holdem::login
