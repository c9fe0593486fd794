/*
 * Builds the running client from what the loader gathered and connects its parts. The constructor
 * copies the loader's results into pgData_ and makes the screens; init() must follow once, to open
 * the connection, create the sounds and start the screens. From then on the connection's messages
 * fan out to the duties, and signals from the table, the lobby and the common controls go to the
 * duty, sound or screen that acts on them. toLoginMenu() ends the run and hands back to the
 * loader.
 */
#include "poker/client/PokerController.h"

#include "assetlib/Library.h"
#include "poker/client/PokerLoader.h"
#include "poker/core/PokerSoundManager.h"
#include "poker/protocol/Request.h"

namespace holdem {
namespace {

PokerGlobalData sharedStateFrom(const PokerLoader& main)
{
    PokerGlobalData data;
    // Copies just the base part of the data, leaving the fields that PokerGlobalData adds.
    static_cast<TableBackgrounds&>(data) = main.backgrounds;
    data.langs = main.langs;
    data.assignFlashVars(main.oFlashVars);
    // Reads qid from the data, so the flash variables have to be assigned first.
    data.viewer = User(data.qid);
    data.lbPopup = main.pbManifest;
    data.lbLobby = main.lbManifest;
    data.lbTable = main.tbManifest;
    data.lbConfig = main.cfgManifest;
    data.xmlSounds = main.soundXML;
    return data;
}

} // namespace

PokerController::PokerController(PokerLoader& main, const ClientParts& parts)
    : main_(main), pgData_(sharedStateFrom(main)),
      pcmConnect_(pgData_.sfhost, pgData_.sfport), context_{main, pgData_, pcmConnect_, *this},
      account_(context_, screens_, friends_, main.runningText())
{
    // Set before the screens are made, as they get a context built on this data.
    pgData_.page = parts.page;
    screens_ = parts.makeScreens(context_);
}

PokerController::~PokerController()
{
    // Closing the connection reports a loss, and by then nobody is left to hear it.
    pcmConnect_.blockSignals(true);
}

void PokerController::init()
{
    pcmConnect_.connect();
    pcmConnect_.initProtocolListeners();
    connect(&pcmConnect_, &PokerConnectionManager::connected, this, [this] { connecting_.onConnectionHandler(); });
    connect(&pcmConnect_, &PokerConnectionManager::onMessage, this, &PokerController::onProtocolMessage);
    connect(&pcmConnect_, &PokerConnectionManager::toMenu, this, &PokerController::toLoginMenu);
    account_.startRefreshing();
    // listenToTable() connects to this object by pointer, so it has to exist before that call.
    pokerSoundManager_ = std::make_unique<PokerSoundManager>(pgData_.xmlSounds);
    // With nRetries at 2 the label contains Retry2.
    record(pgData_.GetSignedTrackingUrl(u"o:Client:ModulesLoaded:Retry%1:2009-02-05"_s.arg(pgData_.nRetries)));

    listenToTable(*screens_.table);
    // Started before the common controls and the lobby, so that a popup they request through
    // regPopup() meets a started controller.
    screens_.popups->startPopupController();
    startCommonUI(*screens_.common);
    startLobby(*screens_.lobby);

    main_.removeSpinner();
    connecting_.awaitRoomList();
}

void PokerController::regPopup(const PopupRequest& request)
{
    screens_.popups->regonPopup(request);
}

void PokerController::hideInterstitial()
{
    screens_.popups->hideInterstitial();
}

void PokerController::tableJoin(const JoinTarget& target)
{
    screens_.table->tableJoin(target);
}

void PokerController::toLoginMenu()
{
    // The sounds double as the sign of a running client: null before init() and after the first
    // call, so a repeated call, say from the connection's toMenu signal, does nothing.
    if (!pokerSoundManager_)
        return;
    pokerSoundManager_.reset();
    account_.stopRefreshing();
    pgData_.bUserDisconnect = true;
    pcmConnect_.sendMessage(SToMainMenu{});
    main_.toLoginMenu();
}

void PokerController::initFBJS(const HostPage& bridge, const QString& name)
{
    pgData_.connectionOut = bridge;
    pgData_.connectionNameOut = name;
}

void PokerController::loadLobby(const QString& module) const
{
    pgData_.lbLobby->loadModules({module});
}

// No duty reports whether it took the message, so all eight are asked each time; a new duty has to
// be added here to hear anything.
void PokerController::onProtocolMessage(const Message& message)
{
    // Each kind of message concerns one duty at most.
    connecting_.onMessage(message);
    entry_.onMessage(message);
    joining_.onMessage(message);
    leaving_.onMessage(message);
    account_.onMessage(message);
    friends_.onMessage(message);
    notices_.onMessage(message);
    shopping_.onMessage(message);
}

void PokerController::listenToTable(TableControl& table)
{
    connect(&table, &TableControl::leaveTable, this, [this] { leaving_.onLeaveTable(); });
    connect(&table, &TableControl::standUp, this, [this] { leaving_.onStandUp(); });
    connect(&table, &TableControl::friendNetPressed, this, [this] { friends_.toggleFriendSelector(); });

    PokerSoundManager* sounds = pokerSoundManager_.get();
    // Qt drops these three connections when toLoginMenu() destroys the receiver, so later table
    // signals play nothing.
    connect(&table, &TableControl::playSoundOnce, sounds, &PokerSoundManager::playSound);
    connect(&table, &TableControl::stopSound, sounds, &PokerSoundManager::stopSound);
    connect(&table, &TableControl::toggleMuteSound, sounds, &PokerSoundManager::muteSound);
}

void PokerController::startCommonUI(CommonUIControl& common)
{
    common.startCommonUIController();
    const TableControl* table = screens_.table.get();
    connect(&common, &CommonUIControl::showFriendSelector, table, &TableControl::onShowFriendSelectorTC);
    connect(&common, &CommonUIControl::hideFriendSelector, table, &TableControl::onHideFriendSelectorTC);
    emit initCommonUI();
}

void PokerController::startLobby(LobbyControl& lobby)
{
    // Connected before the lobby starts, so that a viewInit sent during startLobbyController() is
    // heard.
    connect(&lobby, &LobbyControl::viewInit, this, [this] {
        entry_.onLobbyInit();
        friends_.updateViewer();
    });
    connect(&lobby, &LobbyControl::joinTable, this, [this](int roomId) { joining_.onJoinTable(roomId); });
    connect(&lobby, &LobbyControl::findSeat, this, [this] { joining_.onFindSeat(); });
    connect(&lobby, &LobbyControl::connectToNewServer, this, [this] { connecting_.onServerChosen(); });
    // Goes to this controller's member of the same name, while startCommonUI() connects the
    // like-named signals straight to the table.
    connect(&lobby, &LobbyControl::showFriendSelector, this, &PokerControl::showFriendSelector);
    connect(&lobby, &LobbyControl::hideFriendSelector, this, &PokerControl::hideFriendSelector);
    lobby.startLobbyController();
}

} // namespace holdem
