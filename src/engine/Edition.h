#pragma once

#include "state/Globals.h"

namespace engine {

// Several engine rules differ by catalogue edition: 17 and later, or 16.
inline bool isEdition17()
{
    return gintVelkorSelectMode >= 17;
}

} // namespace engine
