#pragma once

#include "poker/popups/kit/FormColumn.h"

namespace holdem {

class Panel;

/// The base of a popup form: a floating frame with a title, over a column of rows. End the constructor with
/// `fitFrame`. A form checks at most its own field, reports by signals, and is shown and hidden by its roads.
///
/// A centred form begins at x 220, right of the error popup's text and of its Ok.
class FormPanel : public FormColumn {
public:
    static constexpr double kWidth = kRowWidth + 2 * kMargin;

    void setHeader(const QString& header) { title_->setText(header); }

protected:
    FormPanel(const PopupStyleBox& styles, const Named& title);

    /// Draws the frame down to `bottom`, or around all rows, and centres the form on the stage.
    void fitFrame(std::optional<double> bottom = {});
    /// A short fact at the right end of the title's row.
    Text* addSubtitle(const QString& name);
    /// A line under the title that says what the form asks for.
    Text* addBody(const QString& name);

private:
    Panel* frame_;
    Text* title_;
};

} // namespace holdem
