#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Node.h"
#include "platform/smartfox/Xml.h"
#include "poker/client/ClientParts.h"
#include "poker/client/loader/PageBridge.h"
#include "poker/core/TableBackgrounds.h"
#include "poker/records/Langs.h"

#include <array>

namespace holdem {

class Library;
class PokerController;
class ProgressDisplay;
class RunningText;

/// One run of the poker client, from Play to the hand-back, and its display root.
///
/// Making it reads the hand-over record and starts loading: the three lists, then the modules under one percentage.
/// It then starts the main controller, or shows the error screen. Destroying it ends everything the client started.
class PokerLoader : public Node {
    Q_OBJECT

public:
    enum class LoadBalanceError { ServerStatus, ServerList, FindServer };

    /// `loadParameters` are the loader's own: `arrTable` and `loadTable` for the backgrounds, `trace_stats`, and
    /// `fb_local_connection` for the page bridge.
    explicit PokerLoader(ClientParts parts = ClientParts::shipped(), Value loadParameters = {});
    ~PokerLoader() override;

    /// Null until everything is loaded.
    PokerController* controller() const { return oPokerController_.get(); }
    RunningText& runningText() const { return *mc_run_; }

    void removeSpinner();
    /// Shows the overlay over the lobby and the table, and under the popups. There is never more than one.
    void addLoading();
    void removeLoading();
    void toLoginMenu();

    // Failures that end in the error screen.
    void connectionFailed();
    void loginFailed();
    /// The last word: no later failure replaces this one. `message` is plain.
    void loginSFFailed(const QString& message = {});
    void loadBalanceError(LoadBalanceError error);
    void showTimeout();

    /// Lets the hosting page call "ShoutResponse".
    void initNonFBBridge();
    /// What the hosting page may call.
    HostPage callbacks;

    // For a handheld's application events.
    static void handleActivate();
    static void handleDeactivate();

    // What the main controller is started with.
    Value oFlashVars; ///< The launch parameters.
    Langs langs;
    TableBackgrounds backgrounds;
    smartfox::XmlElement soundXML;
    QString emoXML;
    QString animXML;
    std::shared_ptr<Library> cfgManifest;
    std::shared_ptr<Library> lbLoginControl; ///< Only after a start over the page bridge.
    std::shared_ptr<Library> lbPokerControl;
    std::shared_ptr<Library> pbManifest;
    std::shared_ptr<Library> tbManifest;
    std::shared_ptr<Library> lbManifest;

signals:
    /// The player has left for the account menu. The receiver disposes of this node; the call comes from inside it.
    void handedBack();

private:
    /// One library of modules on the way to the start.
    struct Step {
        Library* library;
        QList<ModuleEntry> modules;
        QString part;    ///< Its name in tracking items.
        QString failure; ///< What the error screen says.
        bool loaded = false;
    };

    void countStart();
    void configure();
    void getConfigFBML();
    void loadLoginController();
    void initConfig();
    void loadLists();
    void onListsLoaded();
    void load(size_t step);
    void onLoaded(size_t step);
    void startPokerController();

    void fail(const QString& part, const QString& message);
    void showError(const QString& markup);
    void onTryAgain();
    void record(const QString& event) const;
    void track(const QString& event) const;

    ClientParts parts_;
    Value loadParameters_;
    PageBridge bridge_{parts_.page, loadParameters_["fb_local_connection"].toText(), callbacks};
    std::array<Step, 4> steps_;
    int nRetries_ = -2;
    bool loginFailed_ = false;

    ProgressDisplay* mcLoader_ = nullptr;
    RunningText* mc_run_ = nullptr;
    Node* mcLoading_ = nullptr;
    Node* errorScreen_ = nullptr;
    Node* reloadGroup_ = nullptr;
    std::unique_ptr<PokerController> oPokerController_;
};

} // namespace holdem
