#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Shape;
class Text;

/// A bar that fills from the left.
class Progressor : public Node {
public:
    explicit Progressor(const QRectF& rect);

    /// The percentage is rounded, and kept between 0 and 100.
    void updateProgress(double percent);

private:
    QRectF rect_;
    Shape* mcBar_;
};

/// The one percentage of the start-up, of which each module file has an equal share whatever its size.
class ProgressDisplay : public Node {
public:
    /// Nothing is written until the first report.
    ProgressDisplay(int files, QString caption);

    /// How far the current file is. Without a total it counts for nothing until it is complete.
    void showAggregateProgress(qint64 bytesLoaded, qint64 bytesTotal);
    void completeFile();

private:
    int nTotalAssets_;
    int completeFiles_ = 0;
    QString caption_;
    Progressor* mcProgress_;
    Text* txt_;
    Text* txt2_;
};

} // namespace holdem
