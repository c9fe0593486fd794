/*
 * Builds the sign-up form in three columns, from the person through the place to the bank and the
 * security question. Send gathers the fields into a RegistrationForm, checks it and passes it to
 * the registrar. The registrar's signals then either show an answer on the form or cover it with a
 * success panel that leads back to the login.
 */
#include "login/screens/RegistrationScreen.h"

#include "login/entry/Registrar.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

RegistrationScreen::RegistrationScreen(Registrar& registrar, const Configuration& configuration,
                                       const QStringList& banks)
    : FormScreen(u"Register"_s, {24, 20, 752, 458})
{
    Column account{24, 218};
    Column contact{267, 218};
    Column payout{510, 218};
    addHeading(u"Account"_s, account);
    addHeading(u"About you"_s, contact);
    addHeading(u"Bank and security"_s, payout);

    person_.emplace(*this, account, contact);
    // Placed by what is left of the account column, so it must come after the person's fields have
    // taken their places.
    addParagraph(u"A user name has 4 to 8 letters or digits. Withdrawals are paid only to the bank account that you "
                 "give here."_s,
                 {account.x, account.y - 10, account.width, 90});

    tiProvName = addChoice(u"tiProvName"_s, u"Province"_s, contact.next(), configuration.SProv);
    tiCityName = addChoice(u"tiCityName"_s, u"City"_s, contact.next(), {});
    // Each province's cities are one text with commas between them, so "A,B" gives two choices.
    // The table is captured by copy, because the handler runs long after the constructor's
    // reference parameter may have gone.
    const auto ChangeP = [this, cities = configuration.SCity] {
        tiCityName->setItems(itemsOf(cities.value(tiProvName->selectedLabel()).split(u',')));
    };
    // Fills the cities for the province selected at the start; the connection below covers later
    // changes.
    ChangeP();
    connect(tiProvName, &ComboBox::changed, this, ChangeP);

    // The bank's fields take the upper places of the payout column, and the question and answer
    // follow below them.
    bank_.emplace(*this, payout, banks);
    RQuestion = addChoice(u"RQuestion"_s, u"Security question"_s, payout.next(), configuration.SQuestion);
    RAnswer = addField(u"RAnswer"_s, u"Answer"_s, payout.next());

    addFooter(
        u"btn_send"_s, u"Send"_s, SendButton::WhileWaiting::Disabled,
        [this, &registrar] { return doSendDaftar(registrar); }, u"alert3"_s);
    connect(&registrar, &Registrar::registrationAnswered, this, &RegistrationScreen::showAnswer);
    connect(&registrar, &Registrar::accountCreated, this, &RegistrationScreen::showSuccess);
}

Refusal RegistrationScreen::doSendDaftar(Registrar& registrar) const
{
    RegistrationForm form = person_->read();
    form.province = tiProvName->selectedLabel();
    form.city = tiCityName->selectedLabel();
    form.bank = bank_->read();
    form.question = RQuestion->selectedLabel();
    form.answer = RAnswer->text();

    // The registrar gets only a form that passed its check. A refusal is returned to the footer,
    // and an empty one means that the request has been handed over.
    const Refusal refusal = form.check();
    if (!refusal)
        registrar.koneksiDaftar(form);
    return refusal;
}

void RegistrationScreen::showSuccess(const QString& userName)
{
    // Added on top of the finished form, with a scrim over the whole sheet. The panel, tick, texts
    // and button are all centred on x 376, the middle of the 752 wide sheet, so a new width means
    // moving them together.
    Node* box = add(u"mc_sukses"_s);
    box->add<Shape>({}, QRectF({}, sheetSize()), theme::kScrim, theme::kPanelRadius);
    box->add<Panel>({}, QRectF(206, 100, 340, 250), Panel::Kind::Floating);
    auto* tick = box->add<Art>({}, u"common/check"_s);
    tick->setRect({356, 120, 40, 40});
    tick->setColor(theme::kSuccess);
    box->add<Text>({}, u"Your account has been created"_s, theme::kHeading.centered(), QRectF(206, 168, 340, 24));
    box->add<Text>({}, u"User name"_s, theme::kLabel.centered(), QRectF(206, 208, 340, 18));
    // A name is no amount: tabular figures would set a digit after its letters apart.
    box->add<Text>(u"id_txt"_s, userName, theme::kTitle.colored(theme::kGold).centered(), QRectF(226, 228, 300, 30));

    auto* back = box->add<Button>(u"btn_tologin"_s, u"Back to login"_s, QRectF(286, 286, 180, 40), ButtonKind::Gold);
    connect(back, &Node::clicked, this, &Screen::closed);
    // Moves the keyboard focus off the covered form to the way out.
    back->takeFocus();
}

} // namespace holdem::login
