#pragma once

#include "poker/popups/kit/FormPanel.h"

namespace holdem {

/// Asks for one line of text: a private table's password, or the message of an invitation.
class SingleInputGenericPanel : public FormPanel {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.SingleInputGenericPanel";

    explicit SingleInputGenericPanel(const PopupStyleBox& styles);

    /// A password is masked, and has the table's owner shown above it.
    void setPassword(bool password);
    void setMultiline(bool multiline);
    void setBody(const QString& body) { body_->setText(body); }
    void setOwn(const QString& owner) { ownTF_->setText(owner); }
    void setCaption(const QString& caption) { capt_->setText(caption); }

    QString value() const { return field_->text(); }
    void setFieldFocus() { field_->takeFocus(); }
    /// Empties the input, the body and the caption.
    void reset();

signals:
    void enterPass();
    void cancelPass();

private:
    Text* body_;
    Text* ownTF_;
    TextInput* field_;
    Text* capt_;
};

} // namespace holdem
