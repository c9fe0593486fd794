#pragma once

#include "platform/controls/RadioButton.h"
#include "poker/popups/kit/FormColumn.h"
#include "poker/records/RentalPackage.h"

#include <array>

namespace holdem {

/// The choice among the first six rental packages, each with its price.
class PackageRows : public FormColumn {
public:
    /// The prices begin where an input of `priceWidth` does.
    PackageRows(const PopupStyleBox& styles, const QString& groupName, double priceWidth);

    /// Hides the rows that have no package or no days. The choice stays, unless its row is now hidden.
    void setPackages(const QList<RentalPackage>& packages);
    /// The chosen package as it is shown, whatever the server has sent since. Nothing when none is on offer.
    std::optional<RentalPackage> chosen() const;

private:
    struct Row {
        RadioButton* choice = nullptr;
        Text* price = nullptr;
    };

    bool isOffered(qsizetype index) const { return packages_.value(index).hari > 0; }

    RadioGroup group_;
    std::array<Row, 6> rows_;
    QList<RentalPackage> packages_;
};

} // namespace holdem
