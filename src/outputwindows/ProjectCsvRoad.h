#pragma once

// Puts the project CSV into the main window's open and save roads (offered
// in the service mode).
namespace outputwindows {

void InstallProjectCsvRoad();

} // namespace outputwindows
