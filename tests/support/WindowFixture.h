#pragma once

#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include "catalog/CatalogLoader.h"

#include "core/ProgramFolder.h"
#include "core/Text.h"
#include "core/VbMath.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/FileDialogs.h"
#include "state/MessageSink.h"
#include "support/Rings.h"
#include "support/WidgetApp.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Tests of the main window: a fresh program folder, recorded message boxes and the
// main window built as at start-up.
namespace shelltest {

using core::q;

inline QApplication &app()
{
    return testsupport::widgetApp();
}

// A long pass as the window would show it: caption, items and steps.
struct ProgressRun
{
    QString caption;
    int total = 0;
    int steps = 0;
    bool ended = false;
};

class RecordingProgress : public state::Progress
{
public:
    explicit RecordingProgress(QList<ProgressRun> &runs) : m_runs(runs) {}
    void begin(const QString &caption, int total) override { m_runs.append({caption, total, 0, false}); }
    void step(int) override { ++m_runs.back().steps; }
    void end() override { m_runs.back().ended = true; }

private:
    QList<ProgressRun> &m_runs;
};

class Shell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app();
        state::ResetGlobals();
        core::setProgramFolder(dir.path());
        sink = std::make_unique<state::ScopedMessageSink>(messages);
        dialogScope = std::make_unique<state::ScopedFileDialogs>(dialogs);
    }
    void TearDown() override
    {
        sink.reset();
        dialogScope.reset();
        gclsVelkorData.reset();
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }

    // The main window with the terms answered as told.
    std::unique_ptr<frmMain> window(bool accept = true, const QString &commandLine = QString())
    {
        // The test folder holds no database: the loader's notices are not
        // what these tests look at.
        modMain::PrepareStartup(q("x"), {});
        frmMain::Hooks hooks;
        hooks.showTerms = [accept](QWidget *) { gblnTermsAccepted = accept ? vbTrue : 0; };
        hooks.openDocument = [this](const QString &path) { opened << path; };
        hooks.askOldVersion = [this] {
            ++oldVersionAsked;
            return oldVersionAnswer;
        };
        hooks.evaluate = [this](const clsVELKORData &, const GirderRecord &, const SleeveRecord &s,
                                const MinHoleRecord &) {
            evaluated << s.SleeveID;
            return shell::MigrationEvaluation{};
        };
        hooks.previewSelectionGuide = [this](const RingCheckResult &r, const GirderRecord &, const SleeveRecord &) {
            previewed << r;
        };
        hooks.insertFloors = [this](clsVELKORData &second, qint32 floorId) {
            return insertAnswer ? insertAnswer(second, floorId) : 2;
        };
        hooks.progress = [this](QWidget *) -> std::unique_ptr<state::Progress> {
            return std::make_unique<RecordingProgress>(progressRuns);
        };
        auto w = std::make_unique<frmMain>(commandLine, hooks);
        messages.messages.clear();
        return w;
    }

    // The sample catalogue in force, its ring generations taken by the project.
    void useSampleCatalogue()
    {
        // The loader only reads: the sample folder serves as the program
        // folder while it runs.
        core::setProgramFolder(q(VELKOR_SAMPLE_DATA));
        gstrDBFileName = q("Data_new_20.mdb");
        gstrDBFilePath = core::programFile(gstrDBFileName);
        gintMethodType = 4;
        modMain::Read_VelkorDB();
        core::setProgramFolder(dir.path());
        messages.messages.clear();
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        first.RingGeneration = gbytDBGeneration;
        first.VelkorSelectMode = qint16(gintVelkorSelectMode);
        gclsVelkorData->Edit_Floor(first, false);
    }

    QTemporaryDir dir;
    QStringList opened;               // documents handed to the desktop
    QList<RingCheckResult> previewed; // selection guides previewed
    int oldVersionAnswer = 2;         // the old-version message's answer
    int oldVersionAsked = 0;
    QList<qint32> evaluated;          // openings the migration evaluated
    QList<ProgressRun> progressRuns;  // long passes the window reported
    // What the insert dialog does with a second project; unset, it is cancelled.
    std::function<int(clsVELKORData &second, qint32 currentFloorId)> insertAnswer;
    state::RecordingMessageSink messages;
    std::unique_ptr<state::ScopedMessageSink> sink;
    state::RecordingFileDialogs dialogs;
    std::unique_ptr<state::ScopedFileDialogs> dialogScope;
};

} // namespace shelltest

using namespace shelltest;
