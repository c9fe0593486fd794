#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"
#include "poker/records/Seats.h"

namespace holdem {

/// The ring around the seat whose turn it is. It empties over the turn, one side per quarter, going from green
/// through yellow to red, and counts the seconds for the two sound cues.
class TurnClock : public Node {
    Q_OBJECT

public:
    TurnClock();

    /// Times are in seconds.
    void startCount(double time, int seat, double elapsed);
    /// Stops the count and fills the ring; it stays in view.
    void resetClock();
    /// Resets and hides the clock.
    void stopCount();

    int curSit() const { return curSit_; }

signals:
    void remind(int seat);
    void hurry(int seat);

private:
    void paintContent(QPainter& painter) override;
    void tick();
    void drive(const QString& property, double& value, double goal, double seconds);

    Timer seconds_;
    double timeLeft_ = 0;
    double sidesGone_ = 0; ///< 0 to 4
    double heat_ = 0;      ///< 0 green, 1 yellow, 2 red
    int curSit_ = 0;
};

} // namespace holdem
