/*
 * A modal dialog that renders one report request into a preview surface and shows it in a
 * PagePreview. It prints or writes a PDF from a fresh rendering into a second surface. Each static
 * entry point runs a dialog on the stack: showReport stores the request, renders it, hands the
 * pages to the control and then calls the test hook if one is set, else exec. The constructor's
 * Form_Load reads the window position, PDF folder and per-kind file names from an ini section.
 * Form_Unload writes them back once, from done or the destructor. Document memory is released
 * after each rendering and after the dialog is gone.
 */
#include "outputwindows/PreviewDialog.h"

#include "controls/Twips.h"
#include "controls/WindowUtilities.h"
#include "core/Ini.h"
#include "core/ProgramFolder.h"
#include "core/ShellEx.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "outputwindows/PagePreview.h"
#include "outputwindows/PrinterOutput.h"
#include "print/DocumentMemory.h"
#include "print/PageRender.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>

namespace {

using print::ReportKind;

// Indexed by the ReportKind value, as m_pdfNames is, with nothing meant at index 0.
const char *const kDefaultNames[] = {
    "", "個別スタイル(耐力図形式).pdf", "ベルコール数量表.pdf", "一括スタイル(選定表形式).pdf", "検討書作成.pdf",
    "設置可否ゾーン.pdf", "選定要領.pdf", "断面算定表.pdf", "NG解消提案書.pdf",
};

zPBIni previewIni()
{
    zPBIni ini;
    ini.setPrpFileName(QStringLiteral("Velkor3.ini"));
    // The section is named like the dialog's objectName, which is also the key for the window
    // position.
    ini.setPrpSecName(QStringLiteral("dlgプレビュー"));
    return ini;
}

// The folder part up to and including the last '/', and the file name after it.
QString folderOf(const QString &path)
{
    // For "C:/out/a.pdf" the folder is "C:/out/"; a path with no '/' has an empty folder.
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    return at < 0 ? QString() : path.left(at + 1);
}

QString fileNameOf(const QString &path)
{
    // With no '/' the index is -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

dlgプレビュー::dlgプレビュー(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgプレビュー"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    // Sizes and positions are given in twips and converted to pixels.
    resize(controls::toPixels(11145, 9930));
    m_view = new outputwindows::PagePreview(this);
    m_print = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("印刷"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setGeometry(controls::TwipsRect{2640, 60, 735, 250}.toPixels());
    m_pdf = new QPushButton(QStringLiteral("PDF出力"), this);
    m_pdf->setObjectName(QStringLiteral("cmdPDF"));
    m_pdf->setGeometry(controls::TwipsRect{3420, 60, 975, 250}.toPixels());
    m_pdf->setVisible(false); // the export is reached by command only
    // Enter in the page or zoom box of the bar goes there; it does not print.
    m_print->setAutoDefault(false);
    m_pdf->setAutoDefault(false);
    // The buttons lie over the left of the control's bar, which keeps that
    // room free: from the control's left (60) to the print button's right
    // edge and a margin of 60 beyond.
    m_print->raise();
    // Raising both buttons keeps them above the control in the stacking order, so they are drawn
    // and clicked over its bar.
    m_pdf->raise();
    m_view->setBarIndent(controls::toPixels(2640 + 735));
    connect(m_print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { cmdPDF_Click(); });
    // Loading last lets a saved window position override the size set above.
    Form_Load();
}

dlgプレビュー::~dlgプレビュー()
{
    // When done has already saved, the m_unloaded flag makes this call return at once.
    Form_Unload();
}

std::function<void(dlgプレビュー &)> &dlgプレビュー::modalHook()
{
    // Empty unless set, so showReport falls back to exec; one hook serves every dialog.
    static std::function<void(dlgプレビュー &)> hook;
    return hook;
}

QString dlgプレビュー::DefaultPdfName(ReportKind kind)
{
    // The kind's value indexes the name table directly.
    return QString::fromUtf8(kDefaultNames[size_t(kind)]);
}

void dlgプレビュー::Form_Load()
{
    // The position is read under the dialog's objectName. The PDF folder and the names for kinds 1
    // to kReportKinds come from the preview section and are empty when absent.
    WidgetForm placed(this, 2);
    zKVForm::LoadFormPos(placed, QStringLiteral("Velkor3.ini"), objectName(), 0, 0, -1, -1);
    zPBIni ini = previewIni();
    m_pdfFolder = ini.Read_Str(QStringLiteral("PDF_Folder"), QString());
    for (int k = 1; k <= print::kReportKinds; ++k)
        m_pdfNames[size_t(k)] = ini.Read_Str(QStringLiteral("PDF_FileName_%1").arg(k), QString());
}

void dlgプレビュー::Form_Unload()
{
    // The guard keeps a second call, from the destructor after done, from writing the settings
    // again.
    if (m_unloaded)
        return;
    m_unloaded = true;
    WidgetForm placed(this, 2);
    zKVForm::SaveFormPos(placed, QStringLiteral("Velkor3.ini"), objectName());
    zPBIni ini = previewIni();
    ini.Write_StrValue(QStringLiteral("PDF_Folder"), m_pdfFolder);
    for (int k = 1; k <= print::kReportKinds; ++k)
        ini.Write_StrValue(QStringLiteral("PDF_FileName_%1").arg(k), m_pdfNames[size_t(k)]);
}

void dlgプレビュー::done(int result)
{
    // Settings are saved before the base class ends the dialog and hides it.
    Form_Unload();
    QDialog::done(result);
}

// The keys scroll the pages from the start.
void dlgプレビュー::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_view->pageView()->setFocus();
}

void dlgプレビュー::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The size is converted to twips so the 60-twip margin on each side holds at any size. The
    // sizes are floored at 0 for a dialog smaller than 120 twips.
    const double W = controls::toTwips(width());
    const double H = controls::toTwips(height());
    // The control fills the dialog with a margin; the buttons keep their
    // places over its bar.
    m_view->setGeometry(controls::TwipsRect{60, 60, std::max(0.0, W - 120), std::max(0.0, H - 120)}.toPixels());
}

print::ReportRequest dlgプレビュー::completed(const print::ReportRequest &request) const
{
    // Works on a copy, so m_request keeps the caller's request and each rendering completes it
    // again from the store as it is then.
    print::ReportRequest r = request;
    if (!r.Store)
        r.Store = gclsVelkorData.get();
    // For the selection guide the project record comes from the first floor. Its floor name is
    // replaced by that of the beam's floor when Get_Floor finds it; otherwise the first floor's
    // name stays.
    if (m_kind == ReportKind::SelectionGuide && r.Store) {
        r.Project = r.Store->Get_FirstFloor();
        FloorRecord own;
        if (r.Store->Get_Floor(r.Girder.FloorID, own))
            r.Project.FloorName = own.FloorName;
    }
    return r;
}

void dlgプレビュー::showReport(ReportKind kind, const print::ReportRequest &request)
{
    m_kind = kind;
    m_request = request;
    const print::ReportRequest r = completed(m_request);
    // Only the selection guide shows a wait cursor, and it is restored once the rendering is done.
    if (kind == ReportKind::SelectionGuide)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    print::RenderReport(kind, m_surface1, r);
    // The layout is over: its leftovers go back while the preview is open.
    print::ReleaseDocumentMemory();
    if (kind == ReportKind::SelectionGuide)
        QApplication::restoreOverrideCursor();
    // The control gets the pages of the first surface, which the dialog keeps until it is
    // destroyed.
    m_view->setPages(m_surface1.pages());
    if (modalHook())
        modalHook()(*this);
    else
        exec();
}

namespace {

void runPreview(QWidget *owner, ReportKind kind, const print::ReportRequest &request)
{
    {
        // The block destroys the dialog, with its surfaces and pages, before the document memory
        // is released.
        dlgプレビュー dialog(owner);
        dialog.showReport(kind, request);
    }
    print::ReleaseDocumentMemory();
}

} // namespace

void dlgプレビュー::Preview_IndividualStyle(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::Individual, request);
}

void dlgプレビュー::Preview_QuantityTable(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::Quantity, request);
}

void dlgプレビュー::Preview_BatchStyle(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::Batch, request);
}

void dlgプレビュー::Preview_StudyReport(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::Study, request);
}

void dlgプレビュー::Preview_InstallRangeTable(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::InstallRange, request);
}

void dlgプレビュー::Preview_SelectionGuide(QWidget *owner, const RingCheckResult &result, const GirderRecord &girder,
                                           const SleeveRecord &sleeve)
{
    // The store is left empty, so completed falls back to the global data.
    print::ReportRequest request;
    request.Result = result;
    request.Girder = girder;
    request.Sleeve = sleeve;
    runPreview(owner, ReportKind::SelectionGuide, request);
}

void dlgプレビュー::Preview_SectionCalcTable(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::SectionCalc, request);
}

void dlgプレビュー::Preview_NGProposal(QWidget *owner, const print::ReportRequest &request)
{
    runPreview(owner, ReportKind::NGProposal, request);
}

QVector<print::QuantityRow> dlgプレビュー::Collect_QuantityRows(const print::ReportRequest &request, bool *ok)
{
    // The dialog is built but never shown; it is used only for its surface and completed(). Its
    // constructor and destructor still read and write the saved settings.
    dlgプレビュー dialog;
    // The Quantity kind keeps completed from taking the selection-guide branch.
    dialog.m_kind = ReportKind::Quantity;
    dialog.m_request = request;
    return print::CollectQuantityRows(dialog.m_surface1, dialog.completed(request), ok);
}

void dlgプレビュー::renderAgain()
{
    // Renders into the second surface from the stored request and leaves the preview's pages
    // untouched.
    print::RenderReport(m_kind, m_surface2, completed(m_request));
}

void dlgプレビュー::cmdPrint_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    renderAgain();
    // The wait cursor covers only the rendering, not the printing.
    QApplication::restoreOverrideCursor();
    outputwindows::printerOutput().print(m_surface2.pages(), this);
    dropSecondRendering();
}

void dlgプレビュー::dropSecondRendering()
{
    // Assigning an empty surface drops the pages, and then the document memory is released.
    m_surface2 = print::PrintSurface();
    print::ReleaseDocumentMemory();
}

bool dlgプレビュー::Get_PDFFileName(QString &path)
{
    const state::FileChoice choice = state::fileDialogs().save(
        gstrProductName + QStringLiteral(" PDFファイルの指定"), QStringLiteral("PDFファイル(*.PDF)|*.PDF|"), path);
    // An empty chosen path means the save was cancelled, and path keeps the proposal.
    if (choice.path.isEmpty())
        return false;
    path = choice.path;
    return true;
}

void dlgプレビュー::cmdPDF_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Without a saved folder, the program folder is proposed.
    if (m_pdfFolder.isEmpty())
        m_pdfFolder = core::programFolder();
    renderAgain();
    // name refers into m_pdfNames, so the default filled in here and any name chosen below are
    // kept and saved by Form_Unload.
    QString &name = m_pdfNames[size_t(m_kind)];
    if (name.isEmpty())
        name = DefaultPdfName(m_kind);
    QApplication::restoreOverrideCursor();

    // The proposal joins the folder and the name as they are.
    const QString proposed = m_pdfFolder + name;
    QString path = proposed;
    if (!Get_PDFFileName(path)) {
        // A cancelled save still drops the second rendering.
        dropSecondRendering();
        return;
    }
    // Paths are told apart exactly: the file system tells letter cases apart.
    if (path != proposed) {
        m_pdfFolder = folderOf(path);
        name = fileNameOf(path);
    }
    QString error;
    const bool written = print::WritePdf(m_surface2.pages(), path, error);
    dropSecondRendering();
    // The error text from WritePdf follows the file name, which is the newly chosen one when the
    // path was changed.
    if (!written) {
        state::messageSink().show(QString(),
                                  QStringLiteral("「") + name + QStringLiteral("」のPDF出力でエラーが起きました\n\nエラー内容=")
                                      + error,
                                  state::MessageIcon::Critical, state::MessageButtons::Ok);
        return;
    }
    state::messageSink().show(QString(), QStringLiteral("「") + name + QStringLiteral("」のPDF出力が完了しました"),
                              state::MessageIcon::Information, state::MessageButtons::Ok);
    // The written file is opened with the shell's open verb, and only when it exists on disk.
    if (QFileInfo::exists(path))
        zPBShellEx::ShellExec(0, path, QString(), 1, QStringLiteral("open"));
}
