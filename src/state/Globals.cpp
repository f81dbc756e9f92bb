/*
 * Defines the program-wide globals with their start-up values; ResetGlobals puts them back, finds
 * the newest ring database in the program folder and binds the settings INI anew.
 */
#include "state/Globals.h"

#include "core/File.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"

int gintTypeSelectAllowed = vbTrue;
int gintMethodType = 4;
int gintKataPinMode = 26;
int gintConvertSizeFlag = vbTrue;
// Set by the same functions that ResetGlobals uses, so the titles match before and after a reset.
QString gstrProductName = state::DefaultProductName();
QString gstrSystemName = state::DefaultSystemName();

int gintDBFormat = 1;
// The database names and paths stay empty here; only ResetGlobals or the start-up procedure fills
// them, because they need the program folder.
QString gstrNewestDBFileName;
QString gstrDBFileName;
QString gstrDBFilePath;

int gintVelkorSelectMode = 0;
int gblnType3Mode = vbFalse;
int gblnType4Mode = vbFalse;
std::int32_t glngDBVersion = 0;
std::array<std::uint8_t, 15> gbytDBGeneration{};
int gblnUnknownRingKind = vbFalse;

QString gstrLinkFolder;
QString gstrTotalsCsvPath;
int gblnTermsAccepted = vbFalse;
QString gstrProjectFilePath;
int gintFileKind = 0;
QString gstrLinkCsvPath;

zPBFile gobjFile;
zPBIni gobjIni;
zPBGetSys gobjGetSys;
zPBIni gobjIniSetting;

namespace state {

QString DefaultProductName()
{
    return QStringLiteral("ベルコールⅡ");
}

QString DefaultSystemName()
{
    return QStringLiteral("ベルコールⅡ工法検討システム4");
}

QString NewestDatabaseFileName(const QString &folder, bool typeSelectAllowed)
{
    const QString newest = QStringLiteral("Data_new_20.mdb");
    const QString previous = QStringLiteral("Data_new_19.mdb");
    const zPBFile file;
    // With typeSelectAllowed false, Data_new_20.mdb is skipped even when it is present, and
    // Data_new_19.mdb is tried next.
    if (typeSelectAllowed && file.ChkFileExists(folder + newest))
        return newest;
    if (file.ChkFileExists(folder + previous))
        return previous;
    // This last fallback is returned without a check, so the name may not exist in folder.
    return QStringLiteral("Data_new_17.mdb");
}

void ResetGlobals()
{
    gintTypeSelectAllowed = vbTrue;
    gintMethodType = 4;
    gintKataPinMode = 26;
    gintConvertSizeFlag = vbTrue;
    gstrProductName = DefaultProductName();
    gstrSystemName = DefaultSystemName();

    gintDBFormat = 1;
    const QString folder = core::programFolder();
    // The look for the newest file reads gintTypeSelectAllowed, so that flag must be reset first,
    // as it is above.
    gstrNewestDBFileName = NewestDatabaseFileName(folder, gintTypeSelectAllowed != vbFalse);
    gstrDBFileName = gstrNewestDBFileName;
    gstrDBFilePath = folder + gstrDBFileName;

    gintVelkorSelectMode = 0;
    gblnType3Mode = vbFalse;
    gblnType4Mode = vbFalse;
    glngDBVersion = 0;
    gbytDBGeneration.fill(0);
    gblnUnknownRingKind = vbFalse;

    gstrLinkFolder.clear();
    gstrTotalsCsvPath = core::writableFile(QStringLiteral("集計用.csv"));
    gblnTermsAccepted = vbFalse;
    gstrProjectFilePath.clear();
    gintFileKind = 0;
    gstrLinkCsvPath.clear();

    gobjIni = zPBIni();
    gobjIniSetting = zPBIni();
    gobjIniSetting.setPrpFileName(QStringLiteral("VelkorSetting_3.ini"));
    gobjIniSetting.setPrpSecName(QStringLiteral("File"));
}

} // namespace state
