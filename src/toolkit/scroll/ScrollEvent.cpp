/*
 * Sends scroll notices over a single bus, created on first use and shared by all callers.
 */
#include "toolkit/scroll/ScrollEvent.h"

namespace holdem {

ScrollBus& ScrollEvent::disp()
{
    static ScrollBus bus;
    return bus;
}

void ScrollEvent::quickThrow(Type type, QObject* data)
{
    emit disp().thrown({type, data});
}

} // namespace holdem
