// The fake web server's HTTP/2, on nghttp2: one session for each connection, fed from its socket and written to it.

#include "support/FakeWebServer.h"

#include <QSslSocket>
#include <QTimer>

#include <nghttp2/nghttp2.h>

#include <map>

namespace holdem {
namespace {

// nghttp2 1.60 gave its calls of signed sizes new names and left the old ones deprecated.
#if NGHTTP2_VERSION_NUM >= 0x013c00
using Size = nghttp2_ssize;
using DataProvider = nghttp2_data_provider2;
// The version has one byte for each part: 0x01, 0x3c, 0x00 is 1.60.0. These aliases give both
// branches the same names, so the class below is written once.
constexpr auto memSend = &nghttp2_session_mem_send2;
constexpr auto memRecv = &nghttp2_session_mem_recv2;
constexpr auto submitResponse = &nghttp2_submit_response2;
constexpr auto setPaddingCallback = &nghttp2_session_callbacks_set_select_padding_callback2;
#else
using Size = ssize_t;
using DataProvider = nghttp2_data_provider;
constexpr auto memSend = &nghttp2_session_mem_send;
constexpr auto memRecv = &nghttp2_session_mem_recv;
constexpr auto submitResponse = &nghttp2_submit_response;
constexpr auto setPaddingCallback = &nghttp2_session_callbacks_set_select_padding_callback;
#endif

// Makes a copy, which the callbacks need: nghttp2 lends them its buffers just for the length of
// the call.
QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// `nghttp2_nv` has pointers to non-const even for input, hence the casts.
nghttp2_nv field(const QByteArray& name, const QByteArray& value)
{
    // nghttp2 copies neither, so they live as long as the call that submits them.
    return {reinterpret_cast<uint8_t*>(const_cast<char*>(name.constData())),
            reinterpret_cast<uint8_t*>(const_cast<char*>(value.constData())), static_cast<size_t>(name.size()),
            static_cast<size_t>(value.size()), NGHTTP2_NV_FLAG_NONE};
}

} // namespace

/// One connection of a server that speaks HTTP/2. `Reply` and `Hang` answer as over HTTP/1; every endless manner sends
/// data frames of one byte each, padded as far as a frame's padding goes, as fast as the client takes them.
class Http2Connection : public QObject {
public:
    // The socket is the parent, so the connection goes when the socket does. `this` is given to
    // the session as user data and comes back as the last argument of the callbacks, where `of`
    // restores its type.
    Http2Connection(FakeWebServer& server, QSslSocket* socket) : QObject(socket), server_(server), socket_(socket)
    {
        nghttp2_session_callbacks* callbacks = nullptr;
        nghttp2_session_callbacks_new(&callbacks);
        nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &Http2Connection::beginHeaders);
        nghttp2_session_callbacks_set_on_header_callback(callbacks, &Http2Connection::takeField);
        nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &Http2Connection::takeBody);
        nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Http2Connection::takeFrame);
        nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &Http2Connection::closeStream);
        setPaddingCallback(callbacks, &Http2Connection::padding);
        nghttp2_session_server_new(&session_, callbacks, this);
        // The session has taken its own copy of the callbacks. The settings below are merely
        // queued; the `flush` at the end of the constructor sends them, as HTTP/2 wants them first
        // from a server.
        nghttp2_session_callbacks_del(callbacks);
        const nghttp2_settings_entry settings[] = {{NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, 100}};
        nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings, std::size(settings));

        connect(socket, &QSslSocket::readyRead, this, [this] {
            const QByteArray bytes = socket_->readAll();
            // The callbacks run inside this call, so one read can take in several requests. A
            // negative result is an error the session cannot recover from. Otherwise the flush
            // sends what the session itself has to say, such as acknowledgements.
            if (memRecv(session_, reinterpret_cast<const uint8_t*>(bytes.constData()),
                        static_cast<size_t>(bytes.size())) < 0)
                socket_->abort();
            else
                flush();
        });
        // A secure socket queues what it has encrypted apart, and tells when it hands that on.
        connect(socket, &QSslSocket::encryptedBytesWritten, this, [this](qint64 written) {
            if (flooding_)
                server_.floodedBytes_ += written;
            // A stream that `readBody` deferred is not asked for data again until it is resumed.
            // Without this a flood would stop for good the first time the queue was full.
            for (const auto& [id, stream] : streams_)
                if (stream.flood)
                    nghttp2_session_resume_data(session_, id);
            flush();
        });
        connect(socket, &QSslSocket::disconnected, this, [this] {
            if (flooding_)
                ++server_.floodsHungUp_;
        });
        flush();
    }

    ~Http2Connection() override { nghttp2_session_del(session_); }

    Q_DISABLE_COPY_MOVE(Http2Connection)

private:
    struct Stream {
        FakeWebServer::Request request;
        QByteArray body; ///< Of the answer, what is left to send.
        bool flood = false;
    };

    static Http2Connection& of(void* connection) { return *static_cast<Http2Connection*>(connection); }

    static int beginHeaders(nghttp2_session*, const nghttp2_frame* frame, void* connection)
    {
        // The entry lives from here until `closeStream`; the callbacks in between fill it in or
        // send from it.
        of(connection).streams_[frame->hd.stream_id] = {};
        return 0;
    }

    static int takeField(nghttp2_session*, const nghttp2_frame* frame, const uint8_t* name, size_t nameSize,
                         const uint8_t* value, size_t valueSize, uint8_t, void* connection)
    {
        FakeWebServer::Request& request = of(connection).streams_[frame->hd.stream_id].request;
        const QByteArray key = bytesOf(name, nameSize);
        const QByteArray text = bytesOf(value, valueSize);
        // HTTP/2 puts method and target into fields that start with a colon; the others of that
        // sort are dropped. "/a?b=1" gives the path "/a" and the query "b=1", and without a
        // question mark the query is empty. Names arrive in lower case, as the HTTP/1 parser makes
        // them.
        if (key == ":method") {
            request.method = text;
        } else if (key == ":path") {
            request.path = text.split('?').first();
            request.query = text.split('?').value(1);
        } else if (!key.startsWith(':')) {
            request.headers.insert(key, text);
        }
        return 0;
    }

    static int takeBody(nghttp2_session*, uint8_t, int32_t id, const uint8_t* data, size_t size, void* connection)
    {
        of(connection).streams_[id].request.body += bytesOf(data, size);
        return 0;
    }

    static int takeFrame(nghttp2_session*, const nghttp2_frame* frame, void* connection)
    {
        // The type has to be checked along with the flag, because the same bit means an
        // acknowledgement on SETTINGS and PING frames. A request without a body ends with its
        // HEADERS frame, another with its last DATA frame.
        const bool request = frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA;
        if (request && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM) != 0)
            of(connection).answer(frame->hd.stream_id);
        return 0;
    }

    static int closeStream(nghttp2_session*, int32_t id, uint32_t, void* connection)
    {
        of(connection).streams_.erase(id);
        return 0;
    }

    static Size padding(nghttp2_session*, const nghttp2_frame* frame, size_t most, void* connection)
    {
        const auto found = of(connection).streams_.find(frame->hd.stream_id);
        const bool flood =
            frame->hd.type == NGHTTP2_DATA && found != of(connection).streams_.end() && found->second.flood;
        // The result is the whole payload size, so returning the length itself means no padding.
        // The most that padding adds is 256 bytes: one for its length and 255 of filler. A flood's
        // single byte thus travels in a payload of 257, unless `most` is smaller.
        return static_cast<Size>(flood ? std::min(most, frame->hd.length + 256) : frame->hd.length);
    }

    static Size readBody(nghttp2_session*, int32_t id, uint8_t* buffer, size_t length, uint32_t* flags,
                         nghttp2_data_source*, void* connection)
    {
        auto& self = of(connection);
        Stream& stream = self.streams_[id];
        if (stream.flood) {
            // Both queues count, since bytes wait first unencrypted and then encrypted. Deferring
            // is also what ends the loop in `flush` during a flood. Past `kMostFloodBytes`, which
            // covers all connections of the server, each resumed stream is deferred again at once.
            if (self.socket_->bytesToWrite() + self.socket_->encryptedBytesToWrite() > 64 * 1024 ||
                self.server_.floodedBytes_ > FakeWebServer::kMostFloodBytes)
                return NGHTTP2_ERR_DEFERRED;
            buffer[0] = 'x';
            return 1;
        }
        // A body of 20000 bytes with room for 16384 goes out as 16384 and then 3616, the second
        // with the end flag. An empty body gives 0 and the flag in the first call.
        const size_t size = std::min(length, static_cast<size_t>(stream.body.size()));
        std::copy_n(stream.body.constData(), size, buffer);
        stream.body.remove(0, static_cast<qsizetype>(size));
        if (stream.body.isEmpty())
            *flags |= NGHTTP2_DATA_FLAG_EOF;
        return static_cast<Size>(size);
    }

    void answer(int32_t id)
    {
        using Manner = FakeWebServer::Answer::Manner;
        Stream& stream = streams_[id];
        // Recorded before the manner is looked at, so a request that is left hanging shows up too.
        server_.requests_.push_back(stream.request);
        const FakeWebServer::Answer answer =
            server_.answers_.value(stream.request.path, {.body = "Not found", .status = 404});
        if (answer.manner == Manner::Hang)
            return;
        if (answer.manner == Manner::FillerAhead)
            QTimer::singleShot(FakeWebServer::kFillerAheadDelay, this, [this] { fillIdleConnection(); });
        // All manners left besides these two become the same flood, so `EndlessBody` and
        // `EndlessHead` do not differ over HTTP/2. `flooding_` stays set for the rest of the
        // connection, even once the stream is closed.
        stream.flood = answer.manner != Manner::Reply && answer.manner != Manner::FillerAhead;
        flooding_ = flooding_ || stream.flood;
        stream.body = answer.body;
        const QByteArray status = QByteArray::number(stream.flood ? 200 : answer.status);
        // Names and values take turns. A flood gets no length, as its body has no end.
        std::vector<QByteArray> texts{":status", status};
        if (!stream.flood)
            texts.insert(texts.end(), {"content-length", QByteArray::number(answer.body.size())});
        for (const QByteArray& line : answer.header.split('\n')) {
            // Skips lines without a name, among them the single empty line that an empty header
            // splits into. Names are lowered because HTTP/2 forbids capitals: "X-A: b" becomes
            // "x-a" and "b".
            if (const qsizetype colon = line.indexOf(':'); colon > 0)
                texts.insert(texts.end(), {line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
        }
        // Filled once `texts` is complete, because each field points into its arrays.
        std::vector<nghttp2_nv> fields;
        for (size_t i = 0; i + 1 < texts.size(); i += 2)
            fields.push_back(field(texts[i], texts[i + 1]));
        DataProvider body{};
        body.read_callback = &Http2Connection::readBody;
        submitResponse(session_, id, fields.data(), fields.size(), &body);
        flush();
    }

    /// Frames of a type that HTTP/2 leaves unknown, on the connection as a whole, which the client is to ignore.
    void fillIdleConnection()
    {
        constexpr qint64 kPayload = FakeWebServer::kFillerAheadPiece - 9;
        // A head of nine bytes: the length, the type, no flags, and stream 0.
        QByteArray frame(9, '\0');
        // The length takes three bytes, the highest first. The top one stays zero, so the payload
        // must be below 65536; 1000, or 0x03e8, would be written as 0x03 and 0xe8. Head and
        // payload together make `kFillerAheadPiece` bytes.
        frame[1] = static_cast<char>(kPayload >> 8);
        frame[2] = static_cast<char>(kPayload & 0xff);
        frame[3] = static_cast<char>(0xb7);
        frame += QByteArray(kPayload, 'x');
        flooding_ = true;
        // Goes past the session straight to the socket. `flush` writes until the session has
        // nothing more to give, so the filler starts between two frames.
        socket_->write(frame.repeated(FakeWebServer::kFillerAheadPieces));
    }

    void flush()
    {
        const uint8_t* data = nullptr;
        // `data` holds until the next `memSend`, so each piece is handed to the socket within its
        // turn. Response bodies are pulled through `readBody` in here.
        for (Size size; (size = memSend(session_, &data)) > 0;)
            socket_->write(reinterpret_cast<const char*>(data), size);
    }

    FakeWebServer& server_;
    QSslSocket* socket_;
    nghttp2_session* session_ = nullptr;
    std::map<int32_t, Stream> streams_;
    bool flooding_ = false;
};

void FakeWebServer::serveHttp2(QSslSocket* socket)
{
    // Linux doubles the size it is asked for, hence the half. A small buffer keeps the kernel from
    // taking in much that the client has not read.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kFloodSendBuffer / 2);
    new Http2Connection(*this, socket);
}

} // namespace holdem
