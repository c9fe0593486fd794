#include "bench/client/Figures.h"
#include "bench/client/Measuring.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <algorithm>
#include <memory>

namespace holdem::bench {
namespace {

using Manner = FakeWebServer::Answer::Manner;

/// A web server on a thread of its own, so that its work takes no turn of the client's event loop.
class ServerApart {
public:
    explicit ServerApart(FakeWebServer::Security security)
    {
        context_.moveToThread(&thread_);
        thread_.start();
        run([&] { server_ = std::make_unique<FakeWebServer>(security); });
    }
    ~ServerApart()
    {
        run([&] { server_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    Q_DISABLE_COPY_MOVE(ServerApart)

    /// Does `work` with the server, on its thread, and waits for it.
    void run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
    }
    /// Only from `run`, but for what it says may be read from any thread.
    FakeWebServer& server() { return *server_; }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<FakeWebServer> server_;
};

} // namespace

double webFillerStallMs()
{
    Environment environment;
    // Real time, for the deadline too: a request that outlives its cap runs to it.
    const Clock running(Clock::Mode::Running);
    environment.http.addAuthorities(FakeWebServer::certificate());
    const struct {
        const char* name;
        Manner manner;
    } shapes[] = {
        {"chunks of one byte with extensions of 64 KiB", Manner::EndlessExtensions},
        {"one endless extension", Manner::EndlessExtension},
        {"endless interim answers", Manner::EndlessInterim},
    };

    double slowest = 0;
    for (const auto security : {FakeWebServer::Security::Plain, FakeWebServer::Security::Secure}) {
        ServerApart apart(security);
        for (const auto& shape : shapes) {
            QString address;
            apart.run([&] {
                apart.server().script("/filler", {.manner = shape.manner});
                address = apart.server().address(u"/filler"_s);
            });
            const qint64 flooded = apart.server().floodedBytes();
            QObject owner;
            bool ended = false;
            // A form, whose answer has the larger cap.
            environment.http.post(address, {}, &owner, [&](const HttpReply& reply) {
                require(!reply.ok, u"filler was taken for an answer"_s);
                ended = true;
            });
            // Turns with nothing to do are many and take nothing, so only their sum and the longest are kept.
            qint64 turns = 0;
            double total = 0;
            double longest = 0;
            while (!ended) {
                const double turn =
                    timeOf([] { QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); });
                ++turns;
                total += turn;
                longest = std::max(longest, turn);
            }
            note(QString::asprintf("%s, %s: %lld turns, %.0f ms in all, the slowest %.1f ms, %.1f MiB flooded",
                                   qUtf8Printable(address.section(u':', 0, 0)), shape.name, turns, total, longest,
                                   double(apart.server().floodedBytes() - flooded) / (1 << 20)));
            slowest = std::max(slowest, longest);
        }
    }
    return slowest;
}

} // namespace holdem::bench
