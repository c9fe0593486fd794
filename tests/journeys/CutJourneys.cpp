/*
 * Plays one hand, from the login to the showdown, through a relay that drops the connection in
 * place of a chosen frame, and checks that the player gets a message and that the client sends
 * nothing again. Road owns the relay and walks through the hand. Its waits end as soon as the
 * relay has cut, so the remaining steps fall through to the final check. The test repeats the walk
 * with later and later frames until one reaches the showdown uncut.
 */
#include "journeys/TableJourney.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace holdem {
namespace {

using smartfox::TextSocket;

/// Stands between the client and the game server, and loses every connection in place of one frame.
class Relay : public QObject {
public:
    // Both directions share one count, so framesToPass numbers the frames in the order the relay
    // sees them; 0 loses the very first.
    Relay(quint16 serverPort, int framesToPass) : serverPort_(serverPort), framesLeft_(framesToPass)
    {
        EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost));
        connect(&listener_, &QTcpServer::newConnection, this, &Relay::accept);
    }

    quint16 port() const { return listener_.serverPort(); }
    // The counter is lowered after it is compared, so the lost frame takes it from 0 to -1. With 2
    // to pass, two frames go through and the third makes this true.
    bool hasCut() const { return framesLeft_ < 0; }

private:
    void accept()
    {
        auto* upstream = new QTcpSocket(this);
        upstream->connectToHost(QHostAddress::LocalHost, serverPort_);
        ASSERT_TRUE(upstream->waitForConnected());
        auto* server = new TextSocket(*upstream, this);
        auto* client = new TextSocket(*listener_.nextPendingConnection(), this);
        forward(*client, *server);
        forward(*server, *client);
    }

    void forward(TextSocket& from, TextSocket& to)
    {
        // When one side goes away the other is closed too, as it would be without a relay in
        // between.
        connect(&from, &TextSocket::lost, &to, &TextSocket::close);
        connect(&from, &TextSocket::received, &to, [this, &to](const QByteArray& frame) {
            // Only one frame can meet the counter at 0. Afterwards it goes on falling, so a new
            // connection would have its frames passed on.
            if (framesLeft_-- != 0)
                return to.send(QString::fromUtf8(frame));
            // Both sockets of each pair have the relay as their parent, so this closes them all.
            for (TextSocket* socket : findChildren<TextSocket*>())
                socket->close();
        });
    }

    QTcpServer listener_;
    quint16 serverPort_;
    int framesLeft_;
};

/// The road from the login to a showdown, walked by a player who stops only when the connection is gone.
class Road : public TableJourney {
public:
    // The client has to be routed to the relay before it logs in. The button and the deck are
    // fixed, so each walk plays the same hand: aces and kings for the viewer against Ann's nines.
    explicit Road(int framesToPass) : relay_(house.gamePort(), framesToPass)
    {
        routeGameThrough(relay_.port());
        house.seat(u"Ann"_s, kTable, kAnn, 10'000);
        dealer().placeButton(kOwn);
        dealer().stackDeck({{kOwn, "Ah Kh"}, {kAnn, "9c 9d"}}, "As 7d 2c Ks 4h");
        dealer().setDealing(true);
    }

    /// False when the showdown came before the cut.
    bool walk()
    {
        sendLogin();
        clickWhenShown(u"mc_menu.lobby_btn"_s);
        if (await([this] { return driver().sees(u"Opal"_s) && !driver().isShown(u"mc_loading"_s); }))
            driver().clickText(u"Opal"_s);
        clickWhenShown(u"dp7"_s);
        clickWhenShown(u"btnBuyinAccept"_s);
        // One call for each betting round: before the flop, on the flop, on the turn and on the
        // river.
        for (int street = 0; street < 4; ++street)
            call();
        if (await([this] { return driver().isShown(u"winbg7"_s); }))
            return false;
        expectAMessageAndNothingMore();
        return relay_.hasCut();
    }

private:
    static constexpr int kOwn = 7;
    static constexpr int kAnn = 2;

    // Road is created by hand inside another test and is never run by the framework, so its set-up
    // is in the constructor. The empty body only makes the class concrete.
    void TestBody() override {}

    // True means that the walk may go on. After a cut the result is false even if the awaited
    // state was reached as well.
    bool await(const std::function<bool()>& reached)
    {
        const auto over = [&] {
            // Ann plays from inside the polling, so her turn never blocks the walk, whatever it is
            // waiting for.
            if (dealer().turn() == kAnn) {
                EXPECT_FALSE(dealer().act(kAnn, house::Action::call()));
            }
            return relay_.hasCut() || reached();
        };
        EXPECT_TRUE(driver().waitFor(over, 30s)) << driver().textOf({}).toStdString();
        return !relay_.hasCut();
    }

    void clickWhenShown(const QString& path)
    {
        const auto reachable = [&] {
            const Node* node = driver().find(path);
            return node && application().stage().isReachable(*node);
        };
        if (await(reachable))
            driver().click(path);
    }

    void call()
    {
        if (!await([this] { return dealer().turn() == kOwn; }))
            return;
        // Counted before the click, so it is an upper limit: a cut can still keep the call from
        // being made or from arriving.
        ++calls_;
        driver().advance(1s);
        clickWhenShown(u"callButton"_s);
    }

    void expectAMessageAndNothingMore()
    {
        const auto told = [this] {
            return driver().isShown(u"front.error"_s) || driver().sees(u"unexpectedly disconnected"_s) ||
                   driver().sees(u"unable to connect"_s);
        };
        EXPECT_TRUE(driver().waitFor(told, 1s)) << driver().textOf({}).toStdString();

        // The relay would let a new connection through, so anything sent again would arrive.
        const size_t received = house.gameRequests().size();
        driver().advance(65s);
        EXPECT_TRUE(told()) << "the message stays until it is answered";
        EXPECT_EQ(house.gameRequests().size(), received);
        EXPECT_LE(actions().size(), calls_);
    }

    Relay relay_;
    int calls_ = 0;
};

/// The cuts are shared out among several tests, which can run side by side.
constexpr int kShares = 6;
using CutJourney = testing::TestWithParam<int>;

TEST_P(CutJourney, ACutAtAnyFrameEndsInAMessageAndNothingIsSentAgain)
{
    // Each share starts at its own number and goes up by six: share 2 cuts at frames 2, 8, 14 and
    // so on. Together the shares leave no frame out.
    int frame = GetParam();
    for (; !HasFailure(); frame += kShares) {
        SCOPED_TRACE(testing::Message() << "cut at frame " << frame);
        // The hand ended before this frame came, so higher numbers would not cut either.
        if (!Road(frame).walk())
            break;
    }
    RecordProperty("frames", frame);
}

INSTANTIATE_TEST_SUITE_P(FromLoginToShowdown, CutJourney, testing::Range(0, kShares));

} // namespace
} // namespace holdem
