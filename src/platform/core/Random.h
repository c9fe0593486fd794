#pragma once

#include "platform/core/Service.h"

#include <QRandomGenerator>

#include <algorithm>

namespace holdem {

/// The program's source of chance; a test seeds it.
class Random : public Service<Random> {
public:
    Random() : generator_(QRandomGenerator::securelySeeded()) {}
    explicit Random(quint32 seed) : generator_(seed) {}

    /// Uniform in [0, 1).
    double real() { return generator_.generateDouble(); }
    /// Uniform in [0, bound); the bound is above 0.
    int below(int bound) { return generator_.bounded(bound); }

    template <class Range>
    void shuffle(Range& range)
    {
        std::shuffle(range.begin(), range.end(), generator_);
    }

private:
    QRandomGenerator generator_;
};

} // namespace holdem
