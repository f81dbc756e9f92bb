// The main window's file commands: open, insert, save and new project.

#include "shell/MainWindow.h"

#include "catalog/CatalogLoader.h"
#include "catalog/RolledSections.h"
#include "controls/ProgressMeter.h"
#include "core/Avel.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "model/file/DataFileReadResult.h"
#include "model/file/ProjectFileForm.h"
#include "shell/MainInputs.h"
#include "shell/Migration.h"
#include "shell/ProjectInsert.h"
#include "shell/ProjectFiles.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "shell/ToolRegistry.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QTabWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTabBar>

#include <optional>

namespace {

struct LoadedFile
{
    qint32 read = 0;   // the reader's answer
    qint32 format = 0; // format version of the file
    qint32 dbVersion = 0;
    bool dbChanged = false;
};

// The project file complemented and read into store. Its plain text also
// goes to this instance's work file "Backup.dat", removed after the read: a
// folder where no work file can be written shows at the open as at the save.
// Nothing, after a message that says why, when the file cannot be read, the
// work file cannot be written, or the file is empty or damaged.
std::optional<LoadedFile> readProjectFile(const QString &path, clsVELKORData &store)
{
    const auto damaged = [&] {
        modMain::MsgError(QStringLiteral("ファイルが壊れているため読み込めません。\n") + path);
        return std::nullopt;
    };
    // An empty file lost its content: it is no project of another kind.
    if (QFileInfo(path).size() == 0)
        return damaged();
    const QString work = core::workFile(QStringLiteral("Backup.dat"));
    QString text;
    const core::FileStatus status = model::ProjectFileForm::readPlainText(path, work, text);
    modAvel::KillFileSafe(work);
    if (status == core::FileStatus::Undecodable)
        return damaged();
    if (status != core::FileStatus::Ok) {
        modMain::MsgError(QStringLiteral("ファイルを読み込めませんでした。\n") + path + QStringLiteral("\n")
                          + core::TextFile::lastError());
        return std::nullopt;
    }
    LoadedFile f;
    qint32 reserved = 0;
    f.read = store.Read_DataText(reserved, text, f.format, f.dbVersion, f.dbChanged);
    if (f.read == model::kDataFileDamaged || f.read == model::kDataFileMissing)
        return damaged();
    return f;
}

// The ring database in force before a project file switched it, put back
// when the file is refused: a refused file changes nothing.
struct CatalogueInUse
{
    QString fileName = gstrDBFileName;
    QString filePath = gstrDBFilePath;
    int methodType = gintMethodType;
    int kataPinMode = gintKataPinMode;

    // Reading a project sets the method type and the one-pin method; a switch
    // of the database also reloads the catalogue.
    void restore(bool databaseSwitched) const
    {
        gintMethodType = methodType;
        gintKataPinMode = kataPinMode;
        if (!databaseSwitched)
            return;
        gstrDBFileName = fileName;
        gstrDBFilePath = filePath;
        modMain::Read_VelkorDB();
    }
};

// The one-pin method of a loaded project; files from before the method
// existed hold none and keep the old one.
qint16 validKataPinMode(clsVELKORData &store)
{
    const qint16 mode = store.Get_KataPinMode();
    if (mode == 25 || mode == 26)
        return mode;
    store.pmtd_Edit_VelkorKataPinMode(25);
    return 25;
}

} // namespace

void frmMain::registerFileCommands()
{
    setCommand(QStringLiteral("mnuFileOpen"), [this] { mnuFileOpen(); });
    setCommand(QStringLiteral("mnuFileInsert"), [this] { mnuFileInsert(); });
    setCommand(QStringLiteral("mnuFileNew"), [this] { mnuFileNew(); });
    setCommand(QStringLiteral("mnuFileSave"), [this] { SaveCommand(true); });
    setCommand(QStringLiteral("mnuFileSaveReName"), [this] { SaveCommand(false); });
}

std::unique_ptr<state::Progress> frmMain::makeProgress()
{
    if (m_hooks.progress)
        return m_hooks.progress(this);
    return std::make_unique<controls::MeterProgress>(this);
}

int frmMain::AskOldVersion()
{
    if (m_hooks.askOldVersion)
        return m_hooks.askOldVersion();
    OldVersionDialog dialog(this);
    return dialog.pmtd_CallMain();
}

void frmMain::mnuFileOpen()
{
    if (gclsVelkorData->Get_DataChanged()
        && modMain::MsgYesNo(QStringLiteral("データが保存されていません。ファイルを開いてよろしいですか？\r\n"
                               "（「はい」を選んだ場合、保存されていない現在のデータは失われます。）"))
               == vbNo)
        return;
    ResetUndo();
    const int result = OpenProjectFile(QString());
    if (result < 0)
        NewProject();
    // Only a project that was replaced counts as saved.
    if (result != 1) {
        gclsVelkorData->Set_DataChanged(false);
        ShowCsvBanner(false);
    }
}

int frmMain::OpenProjectFile(const QString &path)
{
    QString file = path;
    int kind = 0;
    if (!file.isEmpty()) {
        file.remove(QLatin1Char('"'));
    } else {
        const state::FileChoice choice = state::fileDialogs().open(
            gstrProductName + QStringLiteral("工法検討システムファイルを開く"),
            modMain::ProjectFileFilter(m_tools->visible(QStringLiteral("mnuServiceMode"))));
        file = choice.path;
        kind = choice.filter == 1 ? 1 : choice.filter == 2 ? 4 : 0;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return 1;
    if (modMain::IsProjectCsvKind(kind) && modMain::projectCsvRoad().read)
        return OpenProjectCsv(file, kind);

    // The file is read into a store of its own: the project in force stays
    // whole until the new one is accepted.
    auto store = std::make_unique<clsVELKORData>();
    store->setPrpExamineSys(true);
    store->setPrpChangeMDBFile(true);
    const CatalogueInUse before;
    const std::optional<LoadedFile> loaded = readProjectFile(file, *store);
    store->setPrpChangeMDBFile(false);
    if (!loaded) {
        before.restore(false);
        return 1;
    }
    const qint32 read = loaded->read;
    const qint32 formatVersion = loaded->format;
    const qint32 dbVersion = loaded->dbVersion;
    const bool dbChanged = loaded->dbChanged;
    const auto refuse = [&] {
        before.restore(dbChanged);
        if (dbChanged) {
            m_state.Busy = true;
            m_inputs->FillCatalogLists(shell::MainInputs::CatalogSizes(), shell::MainInputs::UsableModelMarks());
            m_state.Busy = false;
        }
        return -1;
    };
    store->Set_LinkFlag(false);
    store->Set_LinkVer(1.0);
    if (read == model::kDataFileRead)
        gintKataPinMode = validKataPinMode(*store);
    if (dbChanged) {
        m_state.Busy = true;
        m_inputs->FillCatalogLists(shell::MainInputs::CatalogSizes(), shell::MainInputs::UsableModelMarks());
        m_state.Busy = false;
    }
    if (read != model::kDataFileRead) {
        gobjIniSetting.setPrpSecName(QStringLiteral("File"));
        state::fileDialogs().input(
            QStringLiteral("注意"),
            QStringLiteral("このファイルは古いバージョンのため、本バージョンでは読み込めません。"
              "最新バージョンを弊社ホームページからダウンロードして下さい。\r\n\r\n\r\n弊社ホームページ ："),
            gobjIniSetting.Read_Str(QStringLiteral("DownloadPage"), QString()));
        return refuse();
    }
    if (!modMain::PassesVersionGate(formatVersion, dbVersion) && AskOldVersion() != 1)
        return refuse();

    gstrProjectFilePath = file;
    gintFileKind = kind;
    AcceptLoadedProject(std::move(store), formatVersion);
    updateCaption();
    return 0;
}

int frmMain::OpenProjectCsv(const QString &file, int kind)
{
    // Read into a store of its own: a file that fails leaves the project whole.
    std::unique_ptr<clsVELKORData> store;
    try {
        store = modMain::projectCsvRoad().read(file);
    } catch (const std::exception &e) {
        modMain::MsgError(QStringLiteral("ファイルを読み込めませんでした。\n") + file + QStringLiteral("\n")
                          + QString::fromUtf8(e.what()));
        return 1;
    }
    gstrProjectFilePath = file;
    gintFileKind = kind;
    AcceptLoadedProject(std::move(store), 1240);
    updateCaption();
    return 0;
}

void frmMain::AcceptLoadedProject(std::unique_ptr<clsVELKORData> store, qint32 version)
{
    gclsVelkorData = std::move(store);
    // The window repaints over the new project before the long bring-up-to-date.
    QApplication::processEvents();
    gclsVelkorData->setPrpExamineSys(true);
    gclsVelkorData->Set_DataChanged(false);
    ResetFloorTabs();
    const auto migrate = [&](const shell::BeamListView::BeamFinal &beamFinal) {
        shell::MigrateLoadedData(*gclsVelkorData, version,
                                 m_hooks.evaluate ? m_hooks.evaluate : shell::EvaluateForMigration,
                                 makeProgress().get(), 0, beamFinal);
        gclsVelkorData->Set_DataChanged(false);
        m_state.RowByCode = true;
    };
    // The list's rows are built as the bring-up-to-date leaves each beam
    // final: the calling thread has time for them while the workers evaluate.
    if (shell::BeamListView *list = m_views.beamList.get()) {
        list->RefreshGirderListAround(migrate, QString());
    } else {
        migrate({});
        RefreshGirderList(QString());
    }
    {
        // The first beam looks up sections; the catalogue does not change meanwhile.
        const catalog::SteadyDatabaseScope steady;
        ShowFirstBeam();
    }
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    if (m_state.StudyMode != first.StudyMode + 1)
        m_tools->setListIndex(QStringLiteral("cboMode"), first.StudyMode);
    m_state.RowByCode = false;
    gclsVelkorData->Set_DataChanged(false);
}

void frmMain::mnuFileInsert()
{
    clsVELKORData second;
    second.setPrpExamineSys(true);
    const state::FileChoice choice = state::fileDialogs().open(
        QStringLiteral("挿入する") + gstrProductName + QStringLiteral("工法検討システムファイルを開く"), modMain::ProjectFileFilter());
    if (choice.path.isEmpty() || !QFileInfo(choice.path).isFile())
        return;
    const std::optional<LoadedFile> loaded = readProjectFile(choice.path, second);
    if (!loaded)
        return;
    if (loaded->read != model::kDataFileRead) {
        modMain::MsgError(QStringLiteral("このファイルは古いバージョンのため、本バージョンでは読み込めません。"));
        return;
    }
    const qint32 formatVersion = loaded->format;
    if (!modMain::PassesVersionGate(formatVersion, loaded->dbVersion) && AskOldVersion() != 1)
        return;
    // The inserted project is brought up to date under its own one-pin
    // method; the current project keeps its own afterwards.
    const int kept = gintKataPinMode;
    gintKataPinMode = validKataPinMode(second);
    shell::MigrateLoadedData(second, formatVersion, m_hooks.evaluate ? m_hooks.evaluate : shell::EvaluateForMigration,
                             makeProgress().get());
    gintKataPinMode = kept;

    int result = 2;
    if (m_hooks.insertFloors)
        result = m_hooks.insertFloors(second, m_records.floor().FloorID);
    else if (shell::BeamListView *list = m_views.beamList.get())
        result = list->InsertFloors(second, m_records.floor().FloorID);
    if (result != 1)
        return;
    BuildFloorTabs();
    m_records.readFloor(m_records.floor().FloorID);
    RefreshGirderList(QString());
    m_state.RowByCode = true;
    ShowFirstBeam();
    m_state.RowByCode = false;
}

void frmMain::mnuFileNew()
{
    if (gclsVelkorData->Get_DataChanged()
        && modMain::MsgYesNo(QStringLiteral("データが保存されていません。新規作成してよろしいですか？\r\n"
                               "（「はい」を選んだ場合、保存されていないデータは失われます。）"))
               == vbNo)
        return;
    ResetUndo();
    NewProject();
    ShowCsvBanner(false);
}

void frmMain::NewProject()
{
    gintKataPinMode = 26;
    gstrProjectFilePath.clear();
    gstrLinkCsvPath.clear();
    modMain::New_Project();
    gclsVelkorData->Set_LinkFlag(false);
    gclsVelkorData->Set_LinkVer(1.0);
    m_records.editFloor([](FloorRecord &floor) { gclsVelkorData->Get_Floor(1, floor, true); });

    // The ring database follows the generation of the 100 mm rings.
    const quint8 generation = m_records.floor().RingGeneration[0];
    QString database;
    if (generation == 1 && (gstrDBFileName == QLatin1String("Data_new_14.mdb") || gstrDBFileName == gstrNewestDBFileName))
        database = QStringLiteral("Data_new_13.mdb");
    else if (generation != 1
             && (gstrDBFileName == QLatin1String("Data_new_13.mdb") || gstrDBFileName == QLatin1String("Data_new_14.mdb")))
        database = gstrNewestDBFileName;
    if (!database.isEmpty()) {
        gstrDBFileName = database;
        gstrDBFilePath = core::programFolder() + database;
        modMain::Read_VelkorDB();
    }

    updateCaption();
    gclsVelkorData->setPrpExamineSys(true);
    ResetFloorTabs();
    m_state.RowByCode = true;
    RefreshGirderList(QString());
    ShowFirstBeam();
    m_state.RowByCode = false;
    gclsVelkorData->Set_DataChanged(false);
}

void frmMain::SaveCommand(bool saveMode)
{
    if (modMain::Save_ProjectFile(saveMode, m_tools->visible(QStringLiteral("mnuServiceMode"))))
        updateCaption();
}

void frmMain::UpdateFloorOrderTools()
{
    const qint32 count = gclsVelkorData->Get_FloorCount();
    const qint32 order = m_records.floor().OrderNo;
    m_tools->setEnabled(QStringLiteral("cmdFloorLeft"), count > 1 && order != 1);
    m_tools->setEnabled(QStringLiteral("cmdFloorRight"), count > 1 && order != count);
}

// The first beam of the current floor and its first opening become current,
// as the beam list's first beam row does.
void frmMain::ShowFirstBeam()
{
    if (m_records.floor().GirderIDs.isEmpty())
        return;
    GirderRecord girder;
    if (!gclsVelkorData->Get_Girder(m_records.floor().GirderIDs.front(), girder))
        return;
    modMain::Set_GirSectionData(girder);
    SleeveRecord sleeve;
    if (!girder.SleeveIDs.isEmpty())
        gclsVelkorData->Get_Sleeve(girder.SleeveIDs.front(), sleeve);
    m_records.setGirder(girder);
    m_records.setSleeve(sleeve);
    UpdateMoveTools();
    // Its row made current shows it.
    m_inputTabs->setCurrentIndex(0);
    SelectGirderRow(girder.GirderID);
}

namespace shell {

namespace {

// "text|pattern|..." as the dialog's filters; on this platform a pattern
// matches its lower-case form too.
QStringList dialogFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1];
        out << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(' ') + pattern.toLower() + QLatin1Char(')');
    }
    return out;
}

state::FileChoice runDialog(QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                            const QString &proposed = {})
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = dialogFilters(filter);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().front();
    const int index = int(filters.indexOf(dialog.selectedNameFilter()));
    // A name typed without its extension takes the filter's.
    if (mode == QFileDialog::AcceptSave && index >= 0 && QFileInfo(path).suffix().isEmpty()) {
        const QString pattern = filter.split(QLatin1Char('|')).value(2 * index + 1);
        path += pattern.mid(1);
    }
    return {path, index + 1};
}

} // namespace

state::FileChoice WidgetFileDialogs::open(const QString &title, const QString &filter)
{
    return runDialog(QFileDialog::AcceptOpen, title, filter);
}

state::FileChoice WidgetFileDialogs::save(const QString &title, const QString &filter, const QString &proposed)
{
    return runDialog(QFileDialog::AcceptSave, title, filter, proposed);
}

QString WidgetFileDialogs::input(const QString &title, const QString &prompt, const QString &preset)
{
    return QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, preset);
}

} // namespace shell
