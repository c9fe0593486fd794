/*
 * Lays out a rental form in two steps, so that a derived form can add rows of its own between the
 * name and the offer. The constructor adds the name, and addOffer() the rest.
 */
#include "poker/popups/kit/RentalForm.h"

#include "poker/records/Langs.h"

namespace holdem {

RentalForm::RentalForm(const PopupStyleBox& styles, const QString& title, const Langs& langs)
    : FormPanel(styles, {u"title"_s, title}),
      tbname_(addField({u"txtname"_s, langs["l_tabname"]}, u"tbname"_s, kInputWidth, styles.input2))
{
    tbname_->setMaxChars(15);
}

void RentalForm::reset()
{
    setTablename({});
    setErrMsg({});
}

// Must run before setCostMsg(), chosenPackage(), setErrMsg() or reset(), since packages_ and err_
// are null until then.
void RentalForm::addOffer(const QString& groupName, const QString& acceptLabel)
{
    packages_ = addSection<PackageRows>(u"packages"_s, groupName, kInputWidth);
    err_ = addMessageLine(u"err"_s);
    const ButtonRow buttons =
        addButtonRow(Named{u"btnCreateCancel"_s, u"Cancel"_s}, {u"btnCreateAccept"_s, acceptLabel});
    connect(buttons.left, &Node::clicked, this, &RentalForm::cancelled);
    connect(buttons.right, &Node::clicked, this, &RentalForm::accepted);
}

} // namespace holdem
