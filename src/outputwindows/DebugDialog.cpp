/*
 * Builds the diagnostics dialog and connects two buttons to engine runs on fixed test inputs.
 * 印刷テスト reads floor 1's first beam and that beam's first opening, picks a debug case from the kind
 * combo and the checked option, and prints one candidate's selection guide into m_printer for the
 * preview. 数値チェック runs the one-pin case with diameter 100 and writes the values into the test
 * folder. ShowOver hands the dialog to modalHook when one is set.
 */
#include "outputwindows/DebugDialog.h"

#include "controls/Twips.h"
#include "core/File.h"
#include "core/ProgramFolder.h"
#include "core/ShellEx.h"
#include "core/Text.h"
#include "engine/ResultPrint.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "outputwindows/PagePreview.h"
#include "print/PageFrame.h"
#include "reports/guide/DebugBench.h"
#include "reports/guide/SelectionGuide.h"
#include "shell/MainWindow.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "state/ModMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace {

using core::q;

void message(const QString &text)
{
    state::ShowMessage(gstrSystemName, text, state::MessageIcon::None, state::MessageButtons::Ok);
}

} // namespace

dlgDebug1::dlgDebug1(QWidget *owner) : QDialog(owner)
{
    setObjectName(q("dlgDebug1"));
    setWindowTitle(q("Form1"));
    resize(controls::toPixels(12000), controls::toPixels(9000));
    m_kind = new QComboBox(this);
    m_kind->setObjectName(q("cboKind"));
    m_kind->setGeometry(controls::TwipsRect{960, 120, 1800, 300}.toPixels());
    auto *kindLabel = new QLabel(q("梁種類"), this);
    kindLabel->setGeometry(controls::TwipsRect{120, 150, 800, 240}.toPixels());
    m_frame = new QGroupBox(this);
    m_frame->setObjectName(q("Frame1"));
    m_frame->setGeometry(controls::TwipsRect{3000, 0, 6600, 480}.toPixels());
    const char *captions[] = {"通常", "端部", "FD", "継手考慮", "片ピン"};
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(q(captions[i]), m_frame);
        m_options[i]->setObjectName(q("Option1(%1)").arg(i));
        // Each option sits 1280 twips right of the previous one. For example, option 2 starts at
        // 120 + 1280 × 2 = 2680 twips, and its 1240-twip width leaves a 40-twip gap.
        m_options[i]->setGeometry(controls::TwipsRect{120 + 1280.0 * i, 120, 1240, 300}.toPixels());
    }
    // With the first option checked, the auto-exclusive buttons cannot all become unchecked by
    // clicking, so option in cmdTest_Click normally does not stay -1.
    m_options[0]->setChecked(true);
    m_preview = new outputwindows::PagePreview(this);
    m_test2 = new QPushButton(q("数値チェック"), this);
    m_test2->setObjectName(q("cmdTest2"));
    m_test = new QPushButton(q("印刷テスト"), this);
    m_test->setObjectName(q("cmdTest"));
    for (QPushButton *b : {m_test, m_test2})
        b->resize(controls::toPixels(1500), controls::toPixels(420));
    connect(m_test, &QPushButton::clicked, this, [this] { cmdTest_Click(); });
    connect(m_test2, &QPushButton::clicked, this, [this] { cmdTest2_Click(); });
    Form_Load();
}

std::function<void(dlgDebug1 &)> &dlgDebug1::modalHook()
{
    // This one hook is shared by every instance. While it is empty, ShowOver falls back to exec.
    static std::function<void(dlgDebug1 &)> hook;
    return hook;
}

void dlgDebug1::ShowOver(QWidget *owner)
{
    dlgDebug1 dialog(owner);
    if (modalHook())
        modalHook()(dialog);
    else
        dialog.exec();
}

void dlgDebug1::Form_Load()
{
    // Clearing first lets Form_Load run again without duplicating items. Each item's data value, 0
    // to 2, is the beam kind that cmdTest_Click passes on.
    m_kind->clear();
    m_kind->addItem(q("0:大梁"), 0);
    m_kind->addItem(q("1:小梁"), 1);
    m_kind->addItem(q("2:片持ち梁"), 2);
    m_kind->setCurrentIndex(0);
}

void dlgDebug1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void dlgDebug1::Form_Resize()
{
    const int gap = controls::toPixels(60);
    // The buttons sit at the bottom right with a 60-twip gap. The preview fills the space from 600
    // twips down to 60 twips above them, and std::max keeps its height from going negative in a
    // short window.
    m_test->move(width() - gap - m_test->width(), height() - gap - m_test->height());
    m_test2->move(m_test->x() - gap - m_test2->width(), m_test->y());
    const int top = controls::toPixels(600);
    m_preview->setGeometry(0, top, std::max(0, width()), std::max(0, m_test->y() - gap - top));
}

QString dlgDebug1::TestDataFolder()
{
    return core::writableFolder() + q("TestData/");
}

void dlgDebug1::cmdTest_Click()
{
    const clsVELKORData *store = gclsVelkorData.get();
    if (!store)
        return;
    FloorRecord floor;
    store->Get_Floor(1, floor, true);
    GirderRecord girder;
    // A missing beam or an empty opening list ends the test with a message.
    if (floor.GirderIDs.isEmpty() || !store->Get_Girder(floor.GirderIDs.front(), girder)) {
        message(q("梁データがありません"));
        return;
    }
    if (girder.SleeveIDs.isEmpty()) {
        message(q("スリーブデータがありません"));
        return;
    }
    SleeveRecord sleeve;
    store->Get_Sleeve(girder.SleeveIDs.front(), sleeve);

    int option = -1;
    // The loop stops at the first checked option. If Get_DebugCase returns no case, the test ends
    // silently.
    for (int i = 0; i < 5 && option < 0; ++i)
        if (m_options[i]->isChecked())
            option = i;
    const std::optional<modDebug::DebugCase> which = modDebug::Get_DebugCase(m_kind->currentData().toInt(), option);
    if (!which)
        return;
    const SleeveJudgement judgement = modDebug::Run_DebugEngine(modDebug::Make_DebugInput(*which));
    const modDebug::DebugPrintRule rule = modDebug::Get_DebugPrintRule(*which);
    RingCheckResult result;
    // Printed is 1-based, so Printed 2 selects Candidates[1]. With fewer than MinCandidates
    // candidates, result stays default-constructed and nothing is printed.
    if (judgement.count() >= rule.MinCandidates) {
        result = judgement.Candidates[rule.Printed - 1].Result;
        modMain::Set_GirSectionData(girder);
        m_printer = print::PrintSurface();
        print::ReportContext context;
        context.startDocument(m_printer, {});
        modPrint::Print_SelectionGuide(context, floor, girder, sleeve, result, store);
        m_preview->setPages(m_printer.pages());
    }
    // The Normal case builds the curves with argument 10 even when nothing was printed. The curves
    // are not used afterwards.
    if (*which == modDebug::DebugCase::Normal) {
        QVector<double> moments, shears;
        modVelkorCalc::Make_MQCurve(result, 10, moments, shears);
    }
}

void dlgDebug1::cmdTest2_Click()
{
    const QString folder = TestDataFolder();
    // If the folder cannot be made, the button does nothing and shows no message.
    if (!zPBFile().MakeFolder(folder))
        return;
    SleeveCalcInput input = modDebug::Make_DebugInput(modDebug::DebugCase::OnePin);
    const double diameter = 100;
    input.Diameter = diameter;
    const SleeveJudgement judgement = modDebug::Run_DebugEngine(input);
    if (!modDebug::Write_DebugValueFiles(folder, judgement, diameter))
        modMain::MsgError(q("数値チェックのファイルを書き込めませんでした。\n") + folder);
    // The folder goes to the desktop as one argument, never through a command line.
    zPBShellEx::ShellExec(0, folder, QString(), 1, q("explore"));
}

namespace outputwindows {

void InstallDiagnostics(frmMain &window)
{
    // Registering only once keeps a repeated call from replacing a handler that is already set.
    if (window.hasDiagnostics())
        return;
    window.setDiagnostics([](QWidget *owner) { dlgDebug1::ShowOver(owner); });
}

} // namespace outputwindows
