#pragma once

#include "poker/popups/kit/FormColumn.h"

namespace holdem {

class Langs;

/// The rows that change a table's password: three masked inputs, a caption line and Submit.
class PasswordSection : public FormColumn {
    Q_OBJECT

public:
    enum class Cancel { None, Offered };

    struct Entries {
        QString old;
        QString news;
        QString news2; ///< The new password again.
    };

    PasswordSection(const PopupStyleBox& styles, const Langs& langs, Cancel cancel);

    Entries value() const { return {field_->text(), field2_->text(), field3_->text()}; }
    void setCaption(const QString& caption) { capt_->setText(caption); }
    void setFieldFocus() { field_->takeFocus(); }
    // Both concern the old password's input alone.
    void setPassword(bool masked) { field_->setMasked(masked); }
    void setMultiline(bool multiline) { resizeInput(*field_, multiline); }
    /// Empties the old password and the caption. The new password stays.
    void reset();

signals:
    void enterChangePass();
    void cancelled();

private:
    TextInput* addPassword(const Named& label, const QString& name);

    TextInput* field_;
    TextInput* field2_;
    TextInput* field3_;
    Text* capt_;
};

} // namespace holdem
