/*
 * Runs a recovery in two steps on one form with one Send button. The first request carries the
 * account and bank data; when the registrar asks the security question, the second step is shown
 * and the next request carries the answer too. The registrar's closing answer goes to
 * showInformation().
 */
#include "login/screens/RecoveryScreen.h"

#include "login/entry/Registrar.h"

namespace holdem::login {

RecoveryScreen::RecoveryScreen(Registrar& registrar, const QStringList& banks)
    : FormScreen(u"Forgot password"_s, {110, 50, 580, 398})
{
    Column account{24, 254};
    Column payout{302, 254};
    tiUName = addField(u"tiUName"_s, u"User name"_s, account.next());
    tiEmail = addField(u"tiEmail"_s, u"E-mail"_s, account.next());
    bank_.emplace(*this, payout, banks);

    // The guide and the second step share this area, so one must be hidden before the other is
    // shown.
    const QRectF lower(kPadding, 250, 532, 76);
    guide_ = addParagraph(u"Fill in the data that you registered with. If they match, you will be asked your "
                          "security question."_s,
                          lower);
    addSecondStep(lower);
    addFooter(u"btn_send"_s, u"Send"_s, SendButton::WhileWaiting::Disabled,
              [this, &registrar] { return doSendLupapass(registrar); });

    connect(&registrar, &Registrar::recoveryAnswered, this, &RecoveryScreen::showInformation);
    connect(&registrar, &Registrar::questionAsked, this, [this](const QString& question, const QString& hint) {
        txt_pertanyaan->setText(question);
        txt_jawabx->setText(hint);
        // From here on doSendLupapass() sees the second step as visible and sends the form as
        // such.
        guide_->setVisible(false);
        _step2->setVisible(true);
        txt_jawab->takeFocus();
    });
}

void RecoveryScreen::addSecondStep(const QRectF& box)
{
    const QRectF left(box.x(), box.y() + 22, 254, Column::kFieldHeight);
    const QRectF right = left.translated(278, 0);

    _step2 = add(u"_step2"_s);
    _step2->setVisible(false);
    addLabel(*_step2, u"Security question"_s, left);
    txt_pertanyaan = _step2->add<Text>(u"txt_pertanyaan"_s, QString(), theme::kStrong, left.adjusted(0, 6, 0, 22),
                                       Text::Overflow::Wrap);
    txt_jawabx = addLabel(*_step2, {}, right);
    txt_jawabx->setObjectName(u"txt_jawabx"_s);
    txt_jawabx->setStyle(theme::kLabel.colored(theme::kGold).aligned(Align::Right));
    addLabel(*_step2, u"Answer"_s, right);
    txt_jawab = _step2->add<TextInput>(u"txt_jawab"_s, right);
    // The field is added straight to the _step2 node and not through addField(), so it is put in
    // the tab order here.
    appendToTabOrder(txt_jawab);
}

Refusal RecoveryScreen::doSendLupapass(Registrar& registrar) const
{
    // The visibility of _step2 is the screen's only record of which step it is in, so hiding that
    // node for looks would change what is sent.
    const RecoveryForm form{tiUName->text(), tiEmail->text(), bank_->read(), _step2->isVisible(), txt_jawab->text()};
    const Refusal refusal = form.check();
    // A form is sent only if its check raises no refusal; otherwise the refusal goes back to the
    // footer.
    if (!refusal)
        registrar.koneksiLupaPass(form);
    return refusal;
}

} // namespace holdem::login
