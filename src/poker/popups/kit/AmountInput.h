#pragma once

#include "platform/controls/TextInput.h"
#include "platform/core/Convert.h"

namespace holdem {

/// An input for a whole amount, in plain digits.
class AmountInput : public TextInput {
    Q_OBJECT

public:
    AmountInput(const QRectF& rect, const TextStyle& style);

    /// 0 while it is empty.
    Amount amount() const { return toNumber(text()); }
    /// Drops the fraction. No amount, or no number, leaves the input empty.
    void setAmount(std::optional<Amount> amount);
    /// Takes the focus with everything selected, so that typing replaces it.
    void offerForTyping();

signals:
    /// Enter went down and came up in here. The release of the Enter that opened the form does not count.
    void entered();

private:
    bool enterHeld_ = false;
};

} // namespace holdem
