/*
 * Creates one shared bus on first use and emits dialog events through it.
 */
#include "toolkit/dialog/DialogEvent.h"

namespace holdem {

DialogBus& DialogEvent::disp()
{
    static DialogBus bus;
    return bus;
}

void DialogEvent::quickThrow(Type type, DialogBox* box)
{
    emit disp().thrown({type, box});
}

} // namespace holdem
