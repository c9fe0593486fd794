/*
 * Takes the client from its launch parameters to a running main controller, or to the error screen
 * when a stage fails. The constructor builds the display and the four loading steps, then queues
 * configure(), which picks one of three routes; whichever succeeds ends in load(0). Each load() is
 * answered in onLoaded(), which starts further libraries or, once all four are in, the controller.
 * Loading failures go through fail(), which tracks them, to showError(), which keeps one error
 * screen at a time.
 */
#include "poker/client/PokerLoader.h"

#include "assetlib/Library.h"
#include "assetlib/LibraryManager.h"
#include "platform/core/Desktop.h"
#include "platform/core/Log.h"
#include "platform/net/LoadUrlVars.h"
#include "platform/scene/Markup.h"
#include "poker/client/PokerController.h"
#include "poker/client/loader/ErrorScreen.h"
#include "poker/client/loader/HandOver.h"
#include "poker/client/loader/LoadingOverlay.h"
#include "poker/client/loader/ProgressDisplay.h"
#include "poker/core/ScreenLayout.h"
#include "toolkit/RunningText.h"

#include <algorithm>

namespace holdem {
namespace {

const QString kSoundList = u"sound/sound.xml"_s;
const QString kEmoList = u"emo/emo.xml"_s;
const QString kAnimList = u"anim/anim.xml"_s;
const QString kListsFailed = u"Lobby Controller Failed XML."_s;

/// The operator's line of news along the bottom edge of the lobby and the table. It starts again from the right once
/// its end, reckoned at ten units a character, has passed x 130.
std::unique_ptr<RunningText> makeRunningText()
{
    // With these numbers the extra is 1000 - 130 - 2.5 = 867.5 units. A text of 40 characters adds
    // 400, so it travels 1267.5 units, and at 2.5 units every 50 ms it starts again after about 25
    // seconds.
    constexpr QPointF kStart{1000, screenLayout::kRunningTextStrip.top() + 5};
    constexpr double kEndX = 130;
    constexpr RunningText::Pace kPace{.period = 50ms, .step = 2.5};
    // The text starts again at the step that would take it past its end.
    constexpr RunningText::Course kCourse{.perCharacter = 10, .extra = kStart.x() - kEndX - kPace.step};
    auto text = std::make_unique<RunningText>(kPace, kCourse, theme::kLabel);
    text->fitToCourse(16);
    text->setPos(kStart);
    text->setPointerEnabled(false);
    return text;
}

} // namespace

// Members are initialised in the order the class declares them, and this list depends on it: langs
// reads oFlashVars, backgrounds reads the parameter before loadParameters_ takes it over, and
// bridge_ is built last from parts_ and loadParameters_. Moving a declaration can break this.
PokerLoader::PokerLoader(ClientParts parts, Value loadParameters)
    : oFlashVars(readHandOver()), langs(bahasa::table(oFlashVars["langs"].toText())),
      backgrounds(readTableBackgrounds(loadParameters)), parts_(std::move(parts)),
      loadParameters_(std::move(loadParameters))
{
    LibraryManager& libraries = LibraryManager::current();
    libraries.clearLibrary();
    cfgManifest = libraries.createLibrary(u"cfgManifest"_s);
    lbPokerControl = libraries.createLibrary(u"pokerControl"_s);
    pbManifest = libraries.createLibrary(u"popupManifest"_s);
    tbManifest = libraries.createLibrary(u"tableManifest"_s);
    lbManifest = libraries.createLibrary(u"lobbyManifest"_s);
    // The library pointers are borrowed from the shared pointers above, which must keep their
    // libraries while loading runs. The controller has to stay first: onLoaded() starts the others
    // from step 0, and startPokerController() reports its own failure under the first step's
    // texts.
    steps_ = {{
        {lbPokerControl.get(),
         {{u"PokerController"_s, PokerController::kClassName}},
         u"PokerController"_s,
         u"Poker Controller Failed."_s},
        {pbManifest.get(), parts_.popupModules, u"Popups"_s, u"Popup Controller Failed."_s},
        {tbManifest.get(), parts_.tableModules, u"Table"_s, u"Table Controller Failed."_s},
        {lbManifest.get(), parts_.lobbyModules, u"Lobby"_s, u"Lobby Controller Failed."_s},
    }};

    // One percentage spans all four libraries, so the total is needed before the display is made.
    // The lists and the login module are not counted, and their libraries are not connected to the
    // display either.
    int files = 0;
    for (const Step& step : steps_)
        files += int(step.modules.size());

    mcLoader_ = add<ProgressDisplay>(u"mcLoader"_s, files, langs["l_loading"]);
    mc_run_ = addChild(makeRunningText());
    mc_run_->setObjectName(u"mc_run"_s);

    if (Desktop& desktop = Desktop::current(); desktop.cpuArchitecture() == u"ARM")
        connect(&desktop, &Desktop::backPressed, this, [&desktop] { desktop.exit(); });

    // Comes before any other tracking, because each tracked item carries the retry number set
    // here.
    countStart();
    // Queued, so that no load starts and no error screen appears until the constructor has
    // returned and the caller has had a chance to connect to handedBack(). Qt drops the call if
    // this node is destroyed first.
    QMetaObject::invokeMethod(this, &PokerLoader::configure, Qt::QueuedConnection);
}

// Defined here because the unique_ptr needs PokerController as a complete type, and the header
// only declares it.
PokerLoader::~PokerLoader() = default;

// load() passes the display to connect() as the receiver, so it has to stay until the last library
// has been started.
void PokerLoader::removeSpinner()
{
    discard(mcLoader_);
}

void PokerLoader::addLoading()
{
    if (mcLoading_)
        return;
    // Placed directly above the news line instead of at the end, so that children added after the
    // line stay on top of the overlay.
    mcLoading_ = addChild(std::make_unique<LoadingOverlay>(langs), childIndex(mc_run_) + 1);
    mcLoading_->setObjectName(u"mc_loading"_s);
}

void PokerLoader::removeLoading()
{
    discard(mcLoading_);
}

void PokerLoader::toLoginMenu()
{
    mc_run_->setPaused(true);
    LibraryManager::current().clearLibrary();
    // Must stay last: the receiver disposes of this node, so no member may be touched afterwards.
    emit handedBack();
}

void PokerLoader::connectionFailed()
{
    showError(u"You could not connect to the server.<br><br>The server may be down for maintenance.<br> Your firewall "
              u"may be blocking access to port 9339."_s);
}

void PokerLoader::loginFailed()
{
    showError(u"Login Failed (#0001)."_s);
}

void PokerLoader::loginSFFailed(const QString& message)
{
    // The message is plain text and showError() takes markup, so it is escaped; otherwise a "<" in
    // it would be read as a tag.
    showError(message.isEmpty() ? u"Login Failed (#0002)."_s : escapeMarkup(message));
    // Set after the call, since showError() returns at once when it finds the flag set.
    loginFailed_ = true;
}

void PokerLoader::loadBalanceError(LoadBalanceError error)
{
    const QString hint = u"<br><br>The Casino list may be temporarily unavailable."_s;
    switch (error) {
    case LoadBalanceError::ServerStatus:
        return showError(u"Error Loading Casino List."_s + hint);
    case LoadBalanceError::ServerList:
        return showError(u"Error Parsing Casino List."_s + hint);
    case LoadBalanceError::FindServer:
        return showError(u"No valid Casino available."_s);
    }
}

void PokerLoader::showTimeout()
{
    // A repeated timeout replaces the earlier group instead of stacking a second one on it.
    discard(reloadGroup_);
    auto* group = add<ReloadGroup>(u"reloadGroup"_s);
    connect(group, &ReloadGroup::reload, this, [this] {
        track(u"Reload"_s);
        onTryAgain();
    });
    reloadGroup_ = group;
}

void PokerLoader::initNonFBBridge()
{
    // The controller is looked up at each call, because the page may call before loading is done
    // or after a failed start. Such calls, and those without an argument, are ignored.
    callbacks.addFunction(u"ShoutResponse"_s, [this](const HostPage::Arguments& arguments) {
        if (oPokerController_ && !arguments.empty())
            oPokerController_->onShoutResponse(arguments.front().toText());
    });
}

void PokerLoader::handleActivate()
{
    Desktop::current().setKeepAwake(true);
}

void PokerLoader::handleDeactivate()
{
    Desktop::current().exit();
}

void PokerLoader::countStart()
{
    // The fallback of -1 makes a first start number 0; the next ones are 1, 2 and so on. RoomEntry
    // clears this store when the lobby is shown, so the number counts starts since the lobby was
    // last reached.
    const FlashCookie starts(PokerGlobalData::kRetryStore);
    nRetries_ = toWhole(starts.GetValue(PokerGlobalData::kRetryKey, -1).toNumber() + 1);
    starts.SetValue(PokerGlobalData::kRetryKey, nRetries_);
    record(u"Start"_s);
}

// The routes fill different fields. The lists route sets soundXML, emoXML and animXML, the bridge
// route sets soundXML alone unless it falls back to the lists, and the last route sets none of
// them.
void PokerLoader::configure()
{
    switch (parts_.configuration) {
    case ClientParts::Configuration::Lists:
        return loadLists();
    case ClientParts::Configuration::PageBridge:
        return getConfigFBML();
    case ClientParts::Configuration::None:
        return initConfig();
    }
}

void PokerLoader::getConfigFBML()
{
    // All three outcomes are connected before the request goes out, so that even an immediate
    // answer is heard. A failure or a timeout is not final here: both fall back to the lists.
    connect(&bridge_, &PageBridge::configured, this, [this](const smartfox::XmlElement& soundList) {
        soundXML = soundList;
        loadLoginController();
    });
    connect(&bridge_, &PageBridge::failed, this, &PokerLoader::loadLists);
    connect(&bridge_, &PageBridge::timedOut, this, [this] {
        track(u"BridgeTimeout"_s);
        loadLists();
    });
    bridge_.getConfigFBML(oFlashVars["jsConfig"].toText());
}

void PokerLoader::loadLoginController()
{
    const QString module = u"LoginController"_s;
    lbLoginControl = LibraryManager::current().createLibrary(u"loginControl"_s);
    // This library is not one of steps_, so it needs its own handlers; the regular chain begins
    // only after it is in.
    connect(lbLoginControl.get(), &Library::loadComplete, this, [this] { load(0); });
    connect(lbLoginControl.get(), &Library::loadError, this,
            [this, module] { fail(module, u"Login Controller Failed."_s); });
    lbLoginControl->loadModulesSequential({module});
}

void PokerLoader::initConfig()
{
    if (parts_.page.isAvailable())
        load(0);
    else
        showError(u"external interface is not available"_s);
}

void PokerLoader::loadLists()
{
    connect(cfgManifest.get(), &Library::loadComplete, this, &PokerLoader::onListsLoaded);
    connect(cfgManifest.get(), &Library::loadError, this, [this] { fail(u"XML"_s, kListsFailed); });
    cfgManifest->loadXMLS_sequential({kSoundList, kEmoList, kAnimList});
}

void PokerLoader::onListsLoaded()
{
    const auto textOf = [this](const QString& address) { return QString::fromUtf8(cfgManifest->getXML(address)); };
    const auto sounds = smartfox::readXml(textOf(kSoundList));
    emoXML = textOf(kEmoList);
    animXML = textOf(kAnimList);
    // The emo and anim lists are kept as text and parsed here only to refuse malformed ones before
    // any module is loaded. The sound list is kept in its parsed form.
    if (!sounds || !smartfox::readXml(emoXML) || !smartfox::readXml(animXML))
        return fail(u"XML"_s, kListsFailed);
    soundXML = *sounds;
    load(0);
}

// Call it once per step: every call adds connections, and doubled ones would count files twice and
// run onLoaded() twice.
void PokerLoader::load(size_t step)
{
    Library* library = steps_[step].library;
    connect(library, &Library::progress, mcLoader_, &ProgressDisplay::showAggregateProgress);
    connect(library, &Library::fileComplete, mcLoader_, &ProgressDisplay::completeFile);
    connect(library, &Library::loadComplete, this, [this, step] { onLoaded(step); });
    connect(library, &Library::loadError, this, [this, step] { fail(steps_[step].part, steps_[step].failure); });

    QStringList names;
    for (const ModuleEntry& module : std::as_const(steps_[step].modules))
        names.append(module.name);
    library->loadModulesSequential(names);
}

void PokerLoader::onLoaded(size_t step)
{
    // A module with the wrong root would otherwise fail only when its view is first needed, perhaps at a table.
    Step& done = steps_[step];
    done.loaded = std::ranges::all_of(
        done.modules, [&](const ModuleEntry& module) { return done.library->findModule(module.rootClass) != nullptr; });

    // When loading one by one, step + 1 stays in range, because after step 3 all are loaded and
    // the branch before it is taken. When loading at once, step 0 starts 1, 2 and 3 together. If 2
    // ends first, nothing more happens; whichever ends last starts the controller. A failed step
    // keeps loaded false, so the controller is not started.
    if (!done.loaded) {
        fail(done.part, done.failure);
    } else if (std::ranges::all_of(steps_, &Step::loaded)) {
        startPokerController();
    } else if (!parts_.loadAtOnce) {
        load(step + 1);
    } else if (step == 0) {
        for (size_t next = 1; next < steps_.size(); ++next)
            load(next);
    }
}

void PokerLoader::startPokerController()
{
    try {
        // Stored before init(), so controller() already answers while init() runs. If either call
        // throws, the pointer is reset and controller() is null again.
        oPokerController_ = lbPokerControl->create<PokerController>(*this, parts_);
        oPokerController_->init();
    } catch (const std::exception& error) {
        qCInfo(logAssets) << "the poker client could not start:" << error.what();
        oPokerController_.reset();
        fail(steps_.front().part, steps_.front().failure);
    }
}

void PokerLoader::fail(const QString& part, const QString& message)
{
    // Tracked first and unconditionally, so a failure is still reported when showError() keeps the
    // final login error on screen.
    track(u"Error:"_s + part);
    showError(message);
}

void PokerLoader::showError(const QString& markup)
{
    if (loginFailed_)
        return;
    discard(errorScreen_);
    discard(reloadGroup_);
    // The last argument is false for exactly the call type with which onTryAgain() does nothing.
    auto* screen = add<ErrorScreen>(u"errorScreen"_s, markup, oFlashVars["jsCallType"].toText() != u"none");
    connect(screen, &ErrorScreen::tryAgain, this, [this] {
        track(u"TryAgain"_s);
        onTryAgain();
    });
    errorScreen_ = screen;
}

void PokerLoader::onTryAgain()
{
    const QString callType = oFlashVars["jsCallType"].toText();
    const QString address = oFlashVars["refresh_url"].toText();
    // Trying again means having the page go to refresh_url, not restarting the loader in place.
    // Call types other than the two named here, an empty one included, navigate directly.
    if (callType == u"fbbridge")
        bridge_.callFBJS(u"setLocation"_s, {address});
    else if (callType != u"none")
        LoadUrlVars::navigateURL(address);
}

void PokerLoader::record(const QString& event) const
{
    // This trace_stats is the loader's own parameter, while track() also asks the launch parameter
    // of the same name. Tracked events therefore need both to be 1, but the start, recorded
    // directly, needs only this one.
    if (loadParameters_["trace_stats"].toText() != u"1" || oFlashVars["sn_id"].toWhole() != SN_FACEBOOK)
        return;
    const QString item = u"o:Loader:%1:Retry%2:2009-02-05"_s.arg(event).arg(nRetries_);
    postTrackingLink(keyedTrackingLink(item, SN_FACEBOOK, oFlashVars["fg"].toText()));
}

void PokerLoader::track(const QString& event) const
{
    if (oFlashVars["trace_stats"].toText() == u"1")
        record(event);
}

} // namespace holdem
