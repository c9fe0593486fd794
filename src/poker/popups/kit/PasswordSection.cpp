/*
 * Builds a column of three masked inputs, a caption line and a button row. Submit checks nothing
 * here: it raises enterChangePass(), and the listener reads value() and answers through
 * setCaption().
 */
#include "poker/popups/kit/PasswordSection.h"

#include "poker/records/Langs.h"

namespace holdem {

// Members initialize in the order the header declares them, so the rows are added in that order.
PasswordSection::PasswordSection(const PopupStyleBox& styles, const Langs& langs, Cancel cancel)
    : FormColumn(styles), field_(addPassword({u"txtold"_s, langs["l_oldpass"]}, u"field"_s)),
      field2_(addPassword({u"txtnew"_s, langs["l_newpass"]}, u"field2"_s)),
      field3_(addPassword({u"txtrenew"_s, langs["l_retypepass"]}, u"field3"_s)), capt_(addMessageLine(u"capt"_s))
{
    std::optional<Named> cancelButton;
    if (cancel == Cancel::Offered)
        cancelButton = {u"btnCancelPass"_s, u"Cancel"_s};
    const ButtonRow buttons = addButtonRow(cancelButton, {u"btnSubmitPass"_s, u"Submit"_s});
    connect(buttons.right, &Node::clicked, this, &PasswordSection::enterChangePass);
    // Without an offered Cancel the row has no left button, hence the test before connecting.
    if (buttons.left)
        connect(buttons.left, &Node::clicked, this, &PasswordSection::cancelled);
}

void PasswordSection::reset()
{
    field_->setText({});
    setCaption({});
}

TextInput* PasswordSection::addPassword(const Named& label, const QString& name)
{
    TextInput* input = addField(label, name, 240, styles().input1);
    input->setMasked(true);
    return input;
}

} // namespace holdem
