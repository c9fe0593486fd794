// Found only in the folder where the build keeps what it makes for this library.
#include "Auto.h"

int automatic()
{
    return top();
}
