#pragma once

#include "platform/core/Clock.h"

#include <QProcess>

namespace holdem::bench {

/// Steers `holdem-bench-house`. No call handles events, so what the house sends waits in the client's socket until
/// the stopwatch runs.
class RemoteHouse {
public:
    struct Size {
        int tables = 200;
        int friends = 3;
    };

    /// The viewer's table after a command.
    struct State {
        int hands = 0;
        bool seated = false;
        bool ownTurn = false;
        int pots = 0;
        Milliseconds untilNextEvent{0};
    };

    struct Recording {
        QString port;
        int messages = 0;
    };

    explicit RemoteHouse(Size size);
    ~RemoteHouse();

    const QString& address() const { return address_; }

    /// Returns once the house has answered every request that has reached it.
    State look();
    /// The house answers nothing until the next call.
    void hold();
    State advance(Milliseconds span);
    /// Fills the eight other seats with players who are "playing", always "calling", or "all-in" at once.
    void seatOthers(const QString& manner);
    State deal();
    /// The player in seat 0 says that many lines at once; they are all in the socket when it returns.
    void chatter(int lines);
    /// Moves half of the viewer's friends to other tables.
    void stir();
    /// The player at seat 0 says one word of that many letters: "BBB…" the first time, "CCC…" the next.
    void say(qsizetype letters);
    /// Sends the viewer one of six large frames, then the chat line "fat KIND" from seat 0.
    void sendFatFrame(int kind);
    /// Sends the viewer one of four of the largest lists that a system message may hold, then the chat line
    /// "list KIND" from seat 0.
    void sendListFrame(int kind);
    /// The same frame, to the viewer in the lobby, with no line after it.
    void sendListFrameToLobby(int kind);
    /// Sends the viewer one of the frames of `hostile::frames`, then the chat line "hostile KIND" from seat 0.
    void sendHostileFrame(int kind);
    /// Plays hands, and from then on sends one player's messages of them to whoever connects to the port.
    Recording record(int hands);

private:
    QStringList ask(const QString& command);
    State askState(const QString& command);
    QString readLine();

    QProcess process_;
    QString address_;
};

} // namespace holdem::bench
