#pragma once

#include "engine/CheckCache.h"
#include "state/Globals.h"
#include "support/Rings.h"

// The program-wide settings the engine's tests run under: edition 17,
// method type 3 and database format 1; and the clean state after a test.
namespace testsupport {

inline void SetStandardEngineState()
{
    state::ResetGlobals();
    gintVelkorSelectMode = 17;
    gintMethodType = 3;
    gintDBFormat = 1;
}

inline void ClearEngineState()
{
    ClearRings();
    modVelkorCalc::Clear_CheckCache();
    state::ResetGlobals();
}

} // namespace testsupport
