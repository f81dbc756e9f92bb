#pragma once

namespace reports {

// Puts the writers of the eight report kinds into the report registry: what
// the program does once at start-up, and what a test of every kind does.
void InstallAllReports();

} // namespace reports
