#include "poker/client/ClientParts.h"

#include "platform/core/Literals.h"

namespace holdem {
namespace {

Screens makeScreens([[maybe_unused]] const ClientContext& context)
{
    Screens screens;

    return screens;
}

} // namespace

ClientParts ClientParts::shipped()
{
    ClientParts parts{.makeScreens = holdem::makeScreens};

    parts.popupModules = {};

    parts.tableModules = {};

    parts.lobbyModules = {};

    return parts;
}

} // namespace holdem
