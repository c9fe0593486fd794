#pragma once

#include <QByteArray>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace holdem::house {

/// A peer on a plain socket of the loopback address that reads only when told and never closes on its own: unlike
/// Qt's sockets, it keeps its end open after the house has ended its writing. Its receive window is small, so that
/// what it leaves unread waits in the house rather than in the network.
class StillPeer {
public:
    explicit StillPeer(quint16 port)
    {
        const int window = 64 * 1024;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~StillPeer() { ::close(fd_); }
    Q_DISABLE_COPY_MOVE(StillPeer)

    bool isConnected() const { return connected_; }

    /// Sends what the network takes at once, and returns how much; -1 once the house has ended the connection.
    qint64 send(QByteArrayView bytes)
    {
        const auto sent = ::send(fd_, bytes.data(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        return sent >= 0 ? qint64(sent) : errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }

    /// Reads what has arrived, and returns how many bytes it was.
    qint64 read() { return take().size(); }
    /// Reads what has arrived, and returns it.
    QByteArray take()
    {
        QByteArray taken;
        char piece[64 * 1024];
        for (ssize_t got; (got = ::recv(fd_, piece, sizeof piece, MSG_DONTWAIT)) > 0;)
            taken.append(piece, got);
        return taken;
    }

private:
    int fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool connected_ = false;
};

} // namespace holdem::house
