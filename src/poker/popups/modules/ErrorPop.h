#pragma once

#include "poker/popups/kit/FormColumn.h"

namespace holdem {

class Panel;

/// The card in the top left corner that shows every message to the player. It grows with its texts, which are plain.
class ErrorPop : public FormColumn {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.ErrorPop";

    explicit ErrorPop(const PopupStyleBox& styles);

    void setTexts(const QString& titles, const QString& mess);
    void offerCancel(bool offered) { btnSubmitCancel_->setVisible(offered); }

signals:
    void enterError();
    void cancelError();

private:
    Panel* frame_;
    Text* upper_;
    Text* warning_;
    Node* btnSubmitOk_;
    Node* btnSubmitCancel_;
};

} // namespace holdem
