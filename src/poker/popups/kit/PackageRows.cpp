/*
 * Builds six fixed rows once, with the values 1 to 6, and then only refills or hides them. A row's
 * value less one is the index of its package, which is how `chosen` finds it.
 */
#include "poker/popups/kit/PackageRows.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {

PackageRows::PackageRows(const PopupStyleBox& styles, const QString& groupName, double priceWidth)
    : FormColumn(styles), group_(groupName)
{
    takeRow(0, 4);
    int value = 0;
    for (Row& row : rows_) {
        const QString name = u"ket%1"_s.arg(++value);
        const QRectF box = takeRow(20, 1);
        row.choice = add<RadioButton>(name, group_, value, QString(), box.adjusted(0, 0, -priceWidth - 4, 0));
        row.choice->setLabelStyle(styles.font1);
        row.price = add<Text>(name + u'a', u": 10.000.000"_s, theme::kAmount.sized(13),
                              box.adjusted(kRowWidth - priceWidth, 0, 0, 0), Text::Overflow::Shrink);
    }
    takeRow(0, 4);
    group_.setValue(1);
}

void PackageRows::setPackages(const QList<RentalPackage>& packages)
{
    // Stored first, because `isOffered` and `chosen` read the new list in the loop below.
    packages_ = packages;
    qsizetype index = 0;
    for (const Row& row : rows_) {
        const RentalPackage package = packages.value(index);
        const bool offered = isOffered(index++);
        row.choice->setVisible(offered);
        row.choice->setLabel(package.ket);
        row.price->setVisible(offered);
        row.price->setText(u": "_s + shownNumber(package.cost));
        // A choice still on offer is kept. If it was row 1 and only rows 2 and 3 are offered now,
        // row 2 takes it and row 3 finds it taken.
        if (offered && !chosen())
            group_.setValue(row.choice->value());
    }
}

std::optional<RentalPackage> PackageRows::chosen() const
{
    // With nothing selected the index is -1, for which the list yields a default package that is
    // not on offer.
    const int index = group_.value().value_or(0) - 1;
    return isOffered(index) ? std::optional(packages_[index]) : std::nullopt;
}

} // namespace holdem
