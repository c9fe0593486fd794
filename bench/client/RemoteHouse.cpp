/*
 * Turns each call into one line of text to a child process and waits for the one line that answers
 * it. The house writes its address first, unasked; from then on commands and answers strictly
 * alternate. The waiting blocks on the process alone, without an event loop.
 */
#include "bench/client/RemoteHouse.h"

#include "bench/client/Measuring.h"
#include "platform/core/Literals.h"

#include <QCoreApplication>

namespace holdem::bench {

RemoteHouse::RemoteHouse(Size size)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + u"/holdem-bench-house"_s,
                   {QString::number(size.tables), QString::number(size.friends)});
    // Must be read before any command is sent, or each later call would get the answer to the one
    // before.
    address_ = readLine();
}

RemoteHouse::~RemoteHouse()
{
    // Nothing else here tells the house to end, so its input has to be closed before the wait.
    process_.closeWriteChannel();
    process_.waitForFinished();
}

RemoteHouse::State RemoteHouse::look()
{
    return askState(u"look"_s);
}

void RemoteHouse::hold()
{
    ask(u"hold"_s);
}

RemoteHouse::State RemoteHouse::advance(Milliseconds span)
{
    return askState(u"advance %1"_s.arg(span.count()));
}

void RemoteHouse::seatOthers(const QString& manner)
{
    ask(u"seat "_s + manner);
}

void RemoteHouse::chatter(int lines)
{
    ask(u"chatter %1"_s.arg(lines));
}

RemoteHouse::State RemoteHouse::deal()
{
    return askState(u"deal"_s);
}

void RemoteHouse::stir()
{
    ask(u"stir"_s);
}

void RemoteHouse::say(qsizetype letters)
{
    ask(u"say %1"_s.arg(letters));
}

void RemoteHouse::sendFatFrame(int kind)
{
    ask(u"fat %1"_s.arg(kind));
}

void RemoteHouse::sendListFrame(int kind)
{
    ask(u"list %1"_s.arg(kind));
}

void RemoteHouse::sendListFrameToLobby(int kind)
{
    ask(u"lobbylist %1"_s.arg(kind));
}

void RemoteHouse::sendHostileFrame(int kind)
{
    ask(u"hostile %1"_s.arg(kind));
}

RemoteHouse::Recording RemoteHouse::record(int hands)
{
    const QStringList words = ask(u"record %1"_s.arg(hands));
    return {words[0], words[1].toInt()};
}

QStringList RemoteHouse::ask(const QString& command)
{
    process_.write(command.toUtf8() + '\n');
    // Read even where the caller drops it, since a line left behind would be taken for the next
    // answer. The wait also pushes out the command, which write() has only buffered.
    return readLine().split(u' ');
}

RemoteHouse::State RemoteHouse::askState(const QString& command)
{
    const QStringList words = ask(command);
    // "3 1 0 2 1500" means three hands, seated, not the viewer's turn, two pots, and 1500 ms to
    // the next event.
    return {words[0].toInt(), words[1] == u'1', words[2] == u'1', words[3].toInt(), Milliseconds(words[4].toInt())};
}

QString RemoteHouse::readLine()
{
    while (!process_.canReadLine())
        require(process_.waitForReadyRead(), u"the house does not answer"_s);
    return QString::fromUtf8(process_.readLine().trimmed());
}

} // namespace holdem::bench
