/*
 * Builds one input that serves two purposes, switched by setPassword(). Both buttons only raise
 * signals, and the listener reads value() and answers through setCaption().
 */
#include "poker/popups/modules/SingleInputGenericPanel.h"

namespace holdem {

SingleInputGenericPanel::SingleInputGenericPanel(const PopupStyleBox& styles)
    : FormPanel(styles, {u"title"_s, {}}), body_(addBody(u"heading"_s)), ownTF_(addSubtitle(u"ownTF"_s)),
      field_(add<TextInput>(u"field"_s, takeRow(kInputHeight, 6))), capt_(addMessageLine(u"capt"_s))
{
    field_->setStyle(styles.input1);
    const ButtonRow buttons = addButtonRow(Named{u"btnCancelPass"_s, u"Cancel"_s}, {u"btnSubmitPass"_s, u"Submit"_s});
    connect(buttons.left, &Node::clicked, this, &SingleInputGenericPanel::cancelPass);
    connect(buttons.right, &Node::clicked, this, &SingleInputGenericPanel::enterPass);
    // The title was created empty, so this call also gives the form its first heading.
    setPassword(true);
    fitFrame();
}

void SingleInputGenericPanel::setPassword(bool password)
{
    setHeader(password ? u"Private Table"_s : u"Invitation"_s);
    field_->setMasked(password);
    ownTF_->setVisible(password);
}

void SingleInputGenericPanel::setMultiline(bool multiline)
{
    resizeInput(*field_, multiline);
    // The input's height changes with the mode, so the frame is fitted again.
    fitFrame();
}

// Keeps the owner's name, the masking and the input's size.
void SingleInputGenericPanel::reset()
{
    field_->setText({});
    setBody({});
    setCaption({});
}

} // namespace holdem
