// Found only through an include folder that this source alone is given.
#include <Top.h>

int sourced()
{
    return top();
}
