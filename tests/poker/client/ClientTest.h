#pragma once

#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"
#include "poker/protocol/Message.h"
#include "support/FakeControllers.h"
#include "support/FakeGameServer.h"
#include "support/StageTest.h"

namespace holdem {

/// The real loader and main controller, between a scripted server and recording screen controllers.
struct ClientTest : StageTest {
    ClientTest()
    {
        settings.fallbackPort = FakeGameServer::closedPort();
        handOver(u"ann"_s, u"secret"_s, server.port(), u"zone"_s);
        parts.makeScreens = [this](const ClientContext&) {
            return Screens{made(lobby), made(table), made(common), made(popups)};
        };
    }

    void handOver(const QString& name, const QString& credential, int port, const QString& zone)
    {
        const QString record = u"flashCookies"_s;
        store.setValue(record, u"txt"_s, name);
        store.setSecret(record, u"pass"_s, credential);
        store.setValue(record, u"smart"_s, u"127.0.0.1,%1,%2,Main"_s.arg(port).arg(zone));
        store.setValue(record, u"pathz"_s, u"http://pictures"_s);
    }

    /// Presses Play. Nothing has been loaded yet when it returns.
    PokerLoader& play() { return *(loader = root.add<PokerLoader>(u"txh"_s, parts)); }

    /// Starts a client, and leaves it in the lobby with nothing noted so far.
    void enterLobby()
    {
        play();
        server.take(u"cekUserLogin"_s);
        RLogin login;
        login.jt = u"J1"_s;
        receive(login);
        receive(RDisplayRoomList{});
        sent();
        lobby->takeCalls();
        table->takeCalls();
        popups->takeCalls();
    }

    void receive(const Message& message) { emit control().pcmConnect().onMessage(message); }

    /// The requests since the last call, each as its command and then "name=value" for all but the standing values.
    QStringList sent()
    {
        server.settle();
        QStringList lines;
        for (const FakeGameServer::Request& request : std::exchange(server.requests, {})) {
            QString line = request.command;
            for (const auto& [name, value] : request.params.fields()) {
                if (name != u"key" && name != u"_cmd" && name != u"autoRoom")
                    line += u' ' + name + u'=' + value.toText();
            }
            lines.append(line);
        }
        return lines;
    }

    /// The newest popup if it is a message; an empty one otherwise.
    ErrorPopupRequest shownError() const
    {
        const auto* error = popups->lastPopup<ErrorPopupRequest>();
        return error ? *error : ErrorPopupRequest();
    }

    PokerController& control() const { return *loader->controller(); }
    PokerGlobalData& pgData() const { return control().pgData(); }

    FakeGameServer server;
    ClientParts parts;
    PokerLoader* loader = nullptr;
    FakeLobbyControl* lobby = nullptr;
    FakeTableControl* table = nullptr;
    FakeCommonUIControl* common = nullptr;
    FakePopupControl* popups = nullptr;

private:
    template <class Fake>
    static std::unique_ptr<Fake> made(Fake*& handle)
    {
        auto fake = std::make_unique<Fake>();
        handle = fake.get();
        return fake;
    }
};

} // namespace holdem
