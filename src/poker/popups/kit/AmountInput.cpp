/*
 * Restricts a text input to digits, and pairs the press of Enter with its release, so that
 * `entered` is sent only when both happen here.
 */
#include "poker/popups/kit/AmountInput.h"

#include <cmath>

namespace holdem {
namespace {

/// Every amount of so many digits is exact.
constexpr int kMostDigits = 15;

} // namespace

AmountInput::AmountInput(const QRectF& rect, const TextStyle& style) : TextInput(rect)
{
    setStyle(style);
    setRestrict(kDigits);
    setMaxChars(kMostDigits);

    connect(this, &TextInput::submitted, this, [this] { enterHeld_ = true; });
    // A press whose release goes elsewhere must not linger, or a later release would count.
    connect(this, &Node::focusChanged, this, [this] { enterHeld_ = false; });
    connect(this, &Node::keyReleased, this, [this](const KeyEvent& event) {
        if (event.isEnter() && std::exchange(enterHeld_, false))
            emit entered();
    });
}

void AmountInput::setAmount(std::optional<Amount> amount)
{
    // 1250.75 is written as 1250; infinity and NaN leave the input empty.
    setText(amount && std::isfinite(*amount) ? numberText(std::trunc(*amount)) : QString());
}

void AmountInput::offerForTyping()
{
    takeFocus();
    selectAll();
}

} // namespace holdem
