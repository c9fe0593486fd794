#pragma once

#include "poker/popups/kit/FormPanel.h"

namespace holdem {

/// Reports a problem with a hand to the operator. Its entries stay from one showing to the next.
class ReportErrorPanel : public FormPanel {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.ReportErrorPanel";

    explicit ReportErrorPanel(const PopupStyleBox& styles);

    /// The hand's period number, as typed.
    QString period() const { return rep_p_->text(); }
    QString message() const { return rep_ket_->text(); }

signals:
    void enterReport();
    void cancelReport();

private:
    TextField* rep_p_;
    TextField* rep_ket_ = nullptr;
};

} // namespace holdem
