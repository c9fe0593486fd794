/*
 * Adds a password and two blinds to the rental form's name row, then closes with the shared offer.
 * setBlinds() decides for each blind whether it is fixed or typed, and small() and large() read
 * both kinds alike.
 */
#include "poker/popups/modules/CreateTable.h"

#include "poker/records/Langs.h"
#include "toolkit/format/MoneyText.h"

#include <cmath>

namespace holdem {
namespace {

void showBlind(AmountInput& input, std::optional<Amount> blind)
{
    input.setText(blind ? shownNumber(*blind) : QString());
    input.setReadOnly(blind.has_value());
    input.setSurface(blind ? Surface::Bare : Surface::Well);
}

} // namespace

CreateTable::CreateTable(const PopupStyleBox& styles, const Langs& langs)
    : RentalForm(styles, u"Rent a Private Table"_s, langs),
      tbpass_(addField({u"txtpass"_s, langs["l_password"]}, u"tbpass"_s, kInputWidth, styles.input2)),
      tbsmall_(addBlind({u"txtsmall"_s, langs["l_smallblind"]}, u"tbsmall"_s)),
      tbbig_(addBlind({u"txtbig"_s, langs["l_bigblind"]}, u"tbbig"_s))
{
    tbpass_->setMasked(true);
    // Called after the initializers have added the fields, so that the packages and buttons come
    // below them.
    addOffer(u"costGroup"_s, u"Create"_s);
    fitFrame();
}

AmountInput* CreateTable::addBlind(const Named& label, const QString& name)
{
    return add<AmountInput>(name, takeFieldRow(label, kInputWidth), styles().input2);
}

void CreateTable::setBlinds(std::optional<Amount> small, std::optional<Amount> large)
{
    showBlind(*tbsmall_, small);
    showBlind(*tbbig_, large);
}

// Reads small() again after the fallback: 25 gives a big blind of 50, and NaN gives 1 and 2.
void CreateTable::followSmallBlind()
{
    if (std::isnan(small()))
        tbsmall_->setAmount(1);
    tbbig_->setAmount(2 * small());
}

// Leaves the blinds and their read-only state as they are.
void CreateTable::reset()
{
    RentalForm::reset();
    tbpass_->setText({});
}

} // namespace holdem
