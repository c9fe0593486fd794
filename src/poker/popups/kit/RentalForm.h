#pragma once

#include "poker/popups/kit/FormPanel.h"
#include "poker/popups/kit/PackageRows.h"

namespace holdem {

class Langs;

/// What the forms that rent a private table and that extend the rental share: the table's name, the packages, the
/// error line and the two buttons.
class RentalForm : public FormPanel {
    Q_OBJECT

public:
    QString tablename() const { return tbname_->text(); }
    void setTablename(const QString& name) { tbname_->setText(name); }
    void setNameFocus() { tbname_->takeFocus(); }

    void setCostMsg(const QList<RentalPackage>& packages) { packages_->setPackages(packages); }
    std::optional<RentalPackage> chosenPackage() const { return packages_->chosen(); }

    void setErrMsg(const QString& message) { err_->setText(message); }
    /// Empties the name and the error line. The choice of package stays.
    virtual void reset();

    /// The table that the form is about, kept for the roads.
    std::optional<double> tbid;

signals:
    void accepted();
    void cancelled();

protected:
    static constexpr double kInputWidth = 213;

    /// Begins with the name's row.
    RentalForm(const PopupStyleBox& styles, const QString& title, const Langs& langs);

    /// Adds the packages, the error line and the buttons.
    void addOffer(const QString& groupName, const QString& acceptLabel);

private:
    TextInput* tbname_;
    PackageRows* packages_ = nullptr;
    Text* err_ = nullptr;
};

} // namespace holdem
