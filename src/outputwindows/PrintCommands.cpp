#include "outputwindows/PrintCommands.h"

#include "model/ModelGlobals.h"
#include "outputwindows/PreviewDialog.h"
#include "outputwindows/PrintDialog.h"
#include "print/PrintSetting.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"

#include <QPushButton>

namespace outputwindows {

void InstallPrintCommand(frmMain &window)
{
    window.setCommand(QStringLiteral("mnuFilePrint"), [&window] {
        dlg印刷::ShowDialog(&window, qint32(window.state().StudyMode),
                          window.tools().visible(QStringLiteral("mnuServiceMode")));
    });
    // The service menu's report: the selection guide of the chosen candidate.
    if (!window.hasSelectionGuidePreview())
        window.setSelectionGuidePreview([&window](const RingCheckResult &result, const GirderRecord &girder,
                                                  const SleeveRecord &sleeve) {
            dlgプレビュー::Preview_SelectionGuide(&window, result, girder, sleeve);
        });
    // The placement-zone study's preview of the current beam's range sheets.
    if (auto *preview = window.findChild<QPushButton *>(QStringLiteral("cmdPreview"))) {
        preview->setEnabled(print::HasReportWriter(print::ReportKind::InstallRange));
        QObject::connect(preview, &QPushButton::clicked, &window, [&window] { cmdPreview_Click(window); });
    }
}

void cmdPreview_Click(frmMain &window)
{
    const qint32 girderId = window.records().girder().GirderID;
    if (!gclsVelkorData || girderId <= 0)
        return;
    print::ReportRequest request;
    request.Store = gclsVelkorData.get();
    request.Setting = print::ReadPrintSetting(0);
    // Only the options of the report itself come from the print settings.
    request.Setting.PrintMode2 = 0;
    request.Setting.QuantityTotals = 0;
    request.Setting.SelectionRows = 0;
    request.GirderIds = {girderId};
    dlgプレビュー::Preview_InstallRangeTable(&window, request);
}

} // namespace outputwindows
