#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Stage.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace holdem {

/// Uses the window as a player would: real mouse and key events go in, so a covered or hidden control does not fire,
/// and what comes out is what is on the screen.
///
/// A path is an `objectName`, or several joined by "." of which each lies somewhere below the one before. It names
/// the match that is shown, the topmost when there are several. After each action the driver lets the network and the
/// event loop come to rest. An action that cannot be done fails the running test and returns false.
class Driver {
public:
    /// Shows the stage's window, with `scale` pixels to the unit.
    explicit Driver(Stage& stage, double scale = 1);

    /// Null when nothing of that path and kind is shown.
    template <class Kind = Node>
    Kind* find(const QString& path) const
    {
        return dynamic_cast<Kind*>(findNode(path));
    }
    bool isShown(const QString& path) const { return findNode(path) != nullptr; }
    /// Where the node lies on the stage; empty, and a failure, when it is not shown.
    QRectF boxOf(const QString& path) const;
    /// Every text on the screen, or below one node, from the bottom of the tree up.
    QStringList texts(const QString& path = {}) const;
    /// The texts below a node, joined by blanks.
    QString textOf(const QString& path) const { return texts(path).join(u' '); }
    /// Whether some text on the screen contains `text`.
    bool sees(const QString& text) const;
    /// The shown nodes, with their names, boxes and texts.
    QJsonObject tree() const;

    bool click(const QString& path);
    /// Clicks the topmost text that equals `text` or, failing that, contains it.
    bool clickText(const QString& text);
    void clickAt(QPointF point);
    /// The program has time to answer the first click before the second comes.
    void doubleClickAt(QPointF point);
    /// Clicks as a mouse does at this moment of the program's clock: the desktop makes it the second or third click of
    /// a double or triple click when it comes soon enough after the last click given so, at the same place. The desktop
    /// stamped it `readLate` before the program reads it, as when the program was busy.
    void clickNowAt(QPointF point, Milliseconds readLate = 0ms);
    /// The halves of `clickNowAt`, for a press held while the program's clock moves on.
    void pressNowAt(QPointF point, Milliseconds readLate = 0ms);
    void releaseNowAt(QPointF point);
    /// Clicks as `clickNowAt` does, and the desktop makes it the second click of a double click wherever it lies, as a
    /// desktop set to a wider double-click distance than this one's does.
    void pairedClickNowAt(QPointF point);
    bool hover(const QString& path);
    void moveTo(QPointF point);
    void press(QPointF point);
    void release(QPointF point);
    void drag(QPointF from, QPointF to);
    void wheel(QPointF point, int steps);
    void type(const QString& text);
    /// "Return", "Tab", "Down", "Ctrl+A" and so on.
    bool key(const QString& name);
    /// Clicks an input and types over its content.
    bool fill(const QString& path, const QString& text);

    /// Lets replies arrive and handlers run, without moving the clock.
    void settle();
    /// Moves the clock on, letting the network keep up.
    void advance(Milliseconds span);
    /// Lets time pass until `done` holds or `limit` has gone by on the clock; the caller judges the result.
    [[nodiscard]] bool waitFor(const std::function<bool()>& done, Milliseconds limit = 10s);
    [[nodiscard]] bool waitForText(const QString& text, Milliseconds limit = 10s);

    void setScale(double scale);
    QImage picture() const;
    bool shot(const QString& file);
    /// Saves NAME.png in the folder that the environment variable HOLDEM_SHOTS names, when it is set.
    void keepShot(const QString& name);

    /// Hears of actions that could not be done.
    std::function<void(const QString&)> onFailure;

private:
    Node* findNode(const QString& path) const;
    std::optional<QPointF> pointOn(const QString& path);
    QPoint toWindow(QPointF point) const;
    bool fail(const QString& reason) const;

    Stage& stage_;
    int unansweredRequests_ = 0;
    /// The event time for a mouse event at this moment of the program's clock, less `readLate`. A press comes after
    /// every event before it; a release may share the stamp of its press.
    int stampNow(Milliseconds readLate, bool release = false);

    /// The program's time and the event time of the last mouse event that `clickNowAt` and its kin gave.
    std::optional<std::pair<Milliseconds, int>> lastTimedClick_;
};

} // namespace holdem
