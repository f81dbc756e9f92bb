#pragma once

#include <functional>

// What the catalogue loader asks of the layers above it. The catalogue links
// neither the engine nor the project store, so they install these hooks;
// until they do, the loader's calls do nothing.
namespace catalog {

// modVelkorCalc::Clear_CheckCache of the engine: empties its cache of check
// results so that no result computed with an older catalogue is reused.
void setCheckCacheClearer(std::function<void()> clearer);
void clearCheckCache();

// Stores the catalogue edition and the one-pin method into floor 1 of the
// open project (pmtd_Edit_VelkorSelectMode, then pmtd_Edit_VelkorKataPinMode);
// the installed writer does nothing while no project exists.
using ProjectSettingsWriter = std::function<void(int velkorSelectMode, int kataPinMode)>;
void setProjectSettingsWriter(ProjectSettingsWriter writer);
void writeProjectSettings(int velkorSelectMode, int kataPinMode);

} // namespace catalog
