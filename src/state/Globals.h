#pragma once

#include "core/File.h"
#include "core/GetSys.h"
#include "core/Ini.h"

#include <QString>

#include <array>
#include <cstdint>

// The program-wide state: the globals of the main module and
// of the engine module, under their own names, read and written by the
// catalogue loader, the project store, the engine and the shell. One thread
// uses them; no one keeps copies across commands.
//
// Integer flags hold Booleans as vbTrue (-1) or vbFalse (0)
// (core/VbMath.h). The start-up values are those after the start-up procedure;
// the values the catalogue loader sets start at zero until it runs. The
// database and file paths depend on the program folder: they are empty until
// state::ResetGlobals or the start-up procedure sets them.

// Method and settings of the start-up procedure.
extern int gintTypeSelectAllowed;  // vbTrue: the method choice and the look for "Data_new_20.mdb" are allowed
extern int gintMethodType;         // 3 ベルコールⅢ or 4 サルドーラ; 4 at start-up
extern int gintKataPinMode;        // beams pinned at one end: 26 新検討, 25 旧検討
extern int gintConvertSizeFlag;    // vbTrue: loaded projects may have their section sizes converted
extern QString gstrProductName;    // short title, "ベルコールⅡ" until the catalogue loader sets it
extern QString gstrSystemName;     // full title and title of every message box

// The ring database in use.
extern int gintDBFormat;              // 1 for the Data_new files, 2 for "Data_new.mdb"
extern QString gstrNewestDBFileName;  // newest database found at start-up
extern QString gstrDBFileName;        // file name (no folder) of the database in use
extern QString gstrDBFilePath;        // program folder and gstrDBFileName

// Set by the catalogue loader.
extern int gintVelkorSelectMode;  // catalogue edition in force, 16 or 17
extern int gblnType3Mode;         // vbTrue while the ベルコールⅢ line is in force
extern int gblnType4Mode;         // vbTrue while the サルドーラ line is in force
extern std::int32_t glngDBVersion; // column "Ver" of table "バージョン" in "DataKDX.mdb"
// Default ring generation per nominal hole diameter; index 0 to 14 for 100,
// 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700 mm
// (the INI file's slots 1 to 15).
extern std::array<std::uint8_t, 15> gbytDBGeneration;
extern int gblnUnknownRingKind;   // vbTrue once a model of unknown kind was loaded; never cleared

// Files and the rest of the run's state.
extern QString gstrLinkFolder;       // base folder of the drawing-reading tool; nothing sets it
extern QString gstrTotalsCsvPath;    // default path of the totals CSV, "集計用.csv"
extern int gblnTermsAccepted;        // vbTrue once the terms of use were accepted
extern QString gstrProjectFilePath;  // the open project file; empty while untitled
extern int gintFileKind;             // kind of the open file; 0 no file
extern QString gstrLinkCsvPath;      // the data-link CSV in use

// The shared service objects. gobjIni is bound by each user (file, then
// section) right before its reads and writes; gobjIniSetting is bound to
// "VelkorSetting_3.ini", section "File", and nothing reads or writes through
// it. gobjGetSys keeps the metrics it read when it was made: the main window
// replaces it with one that asks its screen.
extern zPBFile gobjFile;
extern zPBIni gobjIni;
extern zPBGetSys gobjGetSys;
extern zPBIni gobjIniSetting;

namespace state {

// The default short and full titles the start-up procedure presets.
QString DefaultProductName();
QString DefaultSystemName();

// The newest ring database in folder (a trailing '/' expected):
// "Data_new_20.mdb" when it exists and typeSelectAllowed, else
// "Data_new_19.mdb" when it exists, else "Data_new_17.mdb" (existing or
// not). A folder of such a name counts as existing.
QString NewestDatabaseFileName(const QString &folder, bool typeSelectAllowed);

// Puts every global above to its start-up value, the database and file paths
// taken from core::programFolder() and core::writableFolder(); gobjIni becomes
// a new unbound object and gobjIniSetting is bound anew. gobjGetSys is left as
// it is. Tests use it; the start-up procedure then changes the method and runs
// the loader.
void ResetGlobals();

} // namespace state
