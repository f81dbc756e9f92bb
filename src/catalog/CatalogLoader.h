#pragma once

// The catalogue loader: fills gclsVelkor from the ring databases in the
// program folder and, on the way, decides the product line, the catalogue
// edition, the titles, the default ring generation and the database version.
namespace modMain {

// Loads the catalogue for gstrDBFileName (and gintMethodType when that is
// the newest database). 0 when loaded, also when only the notice of a missing
// chosen database was shown; -1 when a failure message was shown. On a
// failure the catalogue, the line, titles, edition and default generation
// stay as they were before the call, and the project is not touched.
int Read_VelkorDB();

// The version step: presets and sets gbytDBGeneration by the database name
// and reads glngDBVersion from "DataKDX.mdb"; reports its own failure.
void Read_DBVersion();

} // namespace modMain
