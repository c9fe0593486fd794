/*
 * Stacks a body text over a PasswordSection in a titled frame. The popup raises no signals of its
 * own: listeners connect to those of passwords().
 */
#pragma once

#include "poker/popups/kit/FormPanel.h"
#include "poker/popups/kit/PasswordSection.h"

namespace holdem {

/// Changes the password of a private table. It has no Cancel.
class ChangePass : public FormPanel {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.ChangePass";

    ChangePass(const PopupStyleBox& styles, const Langs& langs)
        : FormPanel(styles, {u"title"_s, u"Table Password"_s}), body_(addBody(u"heading"_s)),
          passwords_(addSection<PasswordSection>(u"passwords"_s, langs, PasswordSection::Cancel::None))
    {
        // Comes after both initializers, so that the frame is fitted to all the rows.
        fitFrame();
    }

    void setBody(const QString& body) { body_->setText(body); }
    PasswordSection& passwords() const { return *passwords_; }
    void reset() { passwords_->reset(); }

private:
    // Declared before passwords_ so that the body's row is added first, above the inputs.
    Text* body_;
    PasswordSection* passwords_;
};

} // namespace holdem
