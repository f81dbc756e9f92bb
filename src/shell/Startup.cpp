/*
 * Prepares the program's global state before the main window exists, and gives a fresh project
 * store on New_Project. PrepareStartup runs in a fixed order: it sets the method and titles,
 * clears stale work files, sets the settings file, picks and reads the ring database, then creates
 * the project store and the input rules.
 */
#include "shell/Startup.h"

#include "catalog/CatalogLoader.h"
#include "controls/InputRules.h"
#include "core/ProgramFolder.h"
#include "evaluation/NewProject.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "state/ModMain.h"
#include "core/VbMath.h"

#include <QFileInfo>

namespace modMain {

int ChooseMethod(const QString &commandLine, bool allowed, const MethodChooser &chooser)
{
    // 4 is both the fallback and the preset the chooser starts with.
    int method = 4;
    if (commandLine.isEmpty() && allowed && chooser)
        method = chooser(method);
    // Any answer other than 3 becomes 4, so an answer of 0 gives 4.
    return method == 3 ? 3 : 4;
}

QString ChooseNewestDatabase(const QString &folder, bool allowed)
{
    // The folder and the name are joined as they are, so folder must end with a separator.
    const auto present = [&folder](const QString &name) { return QFileInfo::exists(folder + name); };
    if (allowed && present(QStringLiteral("Data_new_20.mdb")))
        return QStringLiteral("Data_new_20.mdb");
    if (present(QStringLiteral("Data_new_19.mdb")))
        return QStringLiteral("Data_new_19.mdb");
    return QStringLiteral("Data_new_17.mdb");
}

void PrepareStartup(const QString &commandLine, const MethodChooser &chooser)
{
    SaySettingsWriteFailuresOnce();
    // The flag is set here, before both of its uses below.
    gintTypeSelectAllowed = vbTrue;
    gintMethodType = ChooseMethod(commandLine, gintTypeSelectAllowed == vbTrue, chooser);
    gstrProductName = QStringLiteral("ベルコールⅡ");
    gintKataPinMode = 26;
    gintConvertSizeFlag = vbTrue;
    gstrSystemName = QStringLiteral("ベルコールⅡ工法検討システム4");

    const QString folder = core::programFolder();
    // Work files a crashed instance left behind.
    core::removeStaleWorkFiles({QStringLiteral("Backup.dat"), QStringLiteral("Backup.dat2")});
    gobjIniSetting.setPrpFileName(core::writableFile(QStringLiteral("VelkorSetting_3.ini")));
    gobjIniSetting.setPrpSecName(QStringLiteral("File"));
    gintDBFormat = 1;

    gstrNewestDBFileName = ChooseNewestDatabase(folder, gintTypeSelectAllowed == vbTrue);
    gstrDBFileName = gstrNewestDBFileName;
    // The path joins the program folder and the chosen name with nothing between them.
    gstrDBFilePath = folder + gstrDBFileName;
    // A database that is missing or unreadable is reported by the loader; the
    // program starts all the same.
    Read_VelkorDB();

    // The store is created after the database is read.
    gclsVelkorData = std::make_unique<clsVELKORData>();
    gclsVelkorData->Set_LinkFlag(false);
    gclsVelkorData->Set_LinkVer(1.0);
    modCtlInput::InitInputRules();
    gstrTotalsCsvPath = folder + QStringLiteral("集計用.csv");
}

int New_Project()
{
    // A fresh store: nothing of the previous project can stay behind.
    gclsVelkorData = std::make_unique<clsVELKORData>();
    modDummy::Make_NewData(*gclsVelkorData);
    // The flag is cleared after the defaults are filled, so a new project does not count as
    // modified.
    gclsVelkorData->Set_DataChanged(false);
    return 0;
}

} // namespace modMain
