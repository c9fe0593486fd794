/*
 * Both kinds of notice travel over one bus that is created at its first use.
 */
#include "poker/nav/NavEvents.h"

namespace holdem {

NavBus& SidenavEvents::disp()
{
    static NavBus bus;
    return bus;
}

void SidenavEvents::quickThrow(Type type, const QString& panel)
{
    emit disp().sidenav({type, panel});
}

void TopnavEvent::quickThrow(Type type)
{
    emit disp().topnav({type});
}

} // namespace holdem
