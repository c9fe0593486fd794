#pragma once

// How the front-end shows and reads amounts, and how it hides most of a secret.

#include "platform/core/Convert.h"

#include <optional>

namespace holdem::login {

/// The whole part with "," between groups of three digits. What is no number shows as 0.
QString Comma(Amount amount);
/// Removes every "," before the first ".".
QString removecomma(const QString& text);
/// A typed amount, exactly; nothing when it is no whole number or does not fit.
std::optional<qint64> typedAmount(const QString& text);

/// The first three characters and "XXXX".
QString maskedText(const QString& text);
/// The first five characters and "XXXXX", without the zeros that BNI numbers are padded with.
QString maskedAccountNumber(const QString& bank, const QString& number);

} // namespace holdem::login
