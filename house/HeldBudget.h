#pragma once

// What many connections hold together, kept within one budget.

#include <QtGlobal>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace holdem::house {

/// The bytes that each holder holds as last weighed, and their sum. Past the budget the heaviest is let go, however
/// early it came, so that whoever fills the memory is the one closed and a newcomer is never turned away for what
/// others hold.
template <typename Holder>
class HeldBudget {
public:
    explicit HeldBudget(qint64 budget) : budget_(budget) {}

    /// Notes what the holder holds now, then lets the heaviest go while all hold more than the budget. `letGo` must
    /// `forget` the holder it is handed.
    template <typename LetGo>
    void weigh(Holder& holder, qint64 held, LetGo letGo)
    {
        total_ += held - std::exchange(held_[&holder], held);
        while (total_ > budget_)
            letGo(*std::ranges::max_element(held_, {}, &Weights::value_type::second)->first);
    }

    void forget(Holder& holder)
    {
        if (const auto weighed = held_.find(&holder); weighed != held_.end()) {
            total_ -= weighed->second;
            held_.erase(weighed);
        }
    }

private:
    using Weights = std::unordered_map<Holder*, qint64>;

    const qint64 budget_;
    Weights held_;
    qint64 total_ = 0;
};

} // namespace holdem::house
