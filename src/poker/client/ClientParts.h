#pragma once

#include "poker/core/ClientContext.h"
#include "poker/core/CommonUIControl.h"
#include "poker/core/HostPage.h"
#include "poker/core/LobbyControl.h"
#include "poker/core/PopupControl.h"
#include "poker/core/TableControl.h"

#include <functional>
#include <memory>

namespace holdem {

/// The controllers of the client's screens. None is null.
struct Screens {
    std::unique_ptr<LobbyControl> lobby;
    std::unique_ptr<TableControl> table;
    std::unique_ptr<CommonUIControl> common;
    std::unique_ptr<PopupControl> popups; ///< Last, so that it ends before the controllers it refers to.
};

/// A module to load, and the root class that its manifest must name.
struct ModuleEntry {
    QString name;
    QStringView rootClass;
};

/// What a poker client is put together from: its modules, by library and in load order, and its screen controllers.
struct ClientParts {
    /// Where the loader takes the configuration from before it loads the modules.
    enum class Configuration {
        Lists,
        PageBridge, ///< From the hosting page, and from the lists after all if the page does not give it.
        None,       ///< For a client inside a hosting page that needs none.
    };

    /// The client that the player gets.
    static ClientParts shipped();

    QList<ModuleEntry> popupModules;
    QList<ModuleEntry> tableModules;
    QList<ModuleEntry> lobbyModules;
    /// Loads those three libraries side by side instead of in turn.
    bool loadAtOnce = false;
    Configuration configuration = Configuration::Lists;
    HostPage page;

    std::function<Screens(const ClientContext&)> makeScreens;
};

} // namespace holdem
