#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

namespace holdem {

/// A gold arc that circles the origin for as long as it is shown, to say that something is on its way.
class Spinner : public Node {
public:
    explicit Spinner(double diameter = 28);

protected:
    void paintContent(QPainter& painter) override;

private:
    Timer timer_;
};

} // namespace holdem
