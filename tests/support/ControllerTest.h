#pragma once

#include "poker/core/ClientContext.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "support/FakeControllers.h"
#include "support/FakeGameServer.h"
#include "support/StageTest.h"

namespace holdem {

/// The surroundings of one controller of the poker client: a display root on the stage, the shared state of the
/// player "ann", a recording main controller, and an open connection to a scripted server. Link `poker_core`.
struct ControllerTest : StageTest {
    ControllerTest()
    {
        pgData.assignFlashVars(Value::object({{"uid", "ann"}}));
        pgData.viewer = User(pgData.qid);
        pgData.langs = bahasa::table(u"ENG"_s);
        pcmConnect.initProtocolListeners();
        pcmConnect.connect();
        EXPECT_TRUE(waitUntil([this] { return pcmConnect.isConnected(); }));
        server.settle();
    }

    /// Broadcasts a record as if the server had sent it, and lets the requests that follow arrive.
    void receive(const Message& message)
    {
        emit pcmConnect.onMessage(message);
        server.settle();
    }

    FakeGameServer server;
    PokerGlobalData pgData;
    PokerConnectionManager pcmConnect{server.host(), QString::number(server.port())};
    FakePokerControl pControl;
    Node& mainDisp = *stage.root().add(u"mainDisp"_s);
    ClientContext context{mainDisp, pgData, pcmConnect, pControl};
};

} // namespace holdem
