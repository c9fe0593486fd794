#pragma once

#include "toolkit/text/HtmlTextBox.h"

namespace holdem {

/// A small red badge with a number on it, centred on its origin.
class CountIndicator : public Node {
public:
    explicit CountIndicator(int count);

    void updateCount(int count);
    /// Makes a glow around the badge pulse for ever.
    void startBlink();

private:
    Node* background_;
    HtmlTextBox* number_;
};

} // namespace holdem
