#pragma once

#include <memory>

class clsVELKORData;

// The one open project of the program. The shell creates it at start-up and
// replaces it on File > New and on the CSV imports; nothing else owns a store
// beyond a call.
extern std::unique_ptr<clsVELKORData> gclsVelkorData;
