/*
 * Builds a rental form with a password section below it, and shrinks or grows the frame as that
 * section is hidden or shown.
 */
#include "poker/popups/modules/UpdateTable.h"

namespace holdem {

UpdateTable::UpdateTable(const PopupStyleBox& styles, const Langs& langs)
    : RentalForm(styles, u"Extend Table"_s, langs), txtdate_(addSubtitle(u"txtdate"_s))
{
    addOffer(u"costGroup2"_s, u"Update"_s);
    // Measured before the rule and the passwords are added, so it is the height to fit when both
    // are hidden.
    upperPartEnd_ = extent();
    rule_ = addRule();
    passwords_ = addSection<PasswordSection>(u"passwords"_s, langs, PasswordSection::Cancel::Offered);
    connect(passwords_, &PasswordSection::cancelled, this, &RentalForm::cancelled);
    fitFrame();
}

void UpdateTable::checkOwner(bool isOwner)
{
    rule_->setVisible(isOwner);
    passwords_->setVisible(isOwner);
    fitFrame(isOwner ? passwords_->y() + passwords_->extent() : upperPartEnd_);
}

void UpdateTable::setMultiline(bool multiline)
{
    passwords_->setMultiline(multiline);
    // The section's height may have changed, so the frame is fitted again with the visibility left
    // as it is.
    checkOwner(passwords_->isVisibleTo(this));
}

void UpdateTable::reset()
{
    RentalForm::reset();
    passwords_->reset();
}

} // namespace holdem
