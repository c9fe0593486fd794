#include "support/Environment.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace holdem {

bool waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(10s);
    for (drainEvents(); !done(); drainEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

void drainEvents()
{
    // One pass can finish without reporting work although it has just queued some, so two quiet passes end it.
    constexpr int kMostPasses = 1000;
    for (int pass = 0, quiet = 0; quiet < 2 && pass < kMostPasses; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
    }
}

} // namespace holdem
