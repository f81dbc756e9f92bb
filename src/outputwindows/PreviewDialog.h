#pragma once

#include "print/PrintSetting.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"

#include <QDialog>

#include <array>
#include <functional>

class QPushButton;

namespace outputwindows {
class PagePreview;
}

// "印刷プレビュー": one rendered report, printed or saved as PDF from a
// second rendering of the same request. It remembers the PDF folder and a
// file name per report kind. The pages are let go when the dialog closes,
// the second rendering as soon as it is printed or saved.
class dlgプレビュー : public QDialog
{
public:
    explicit dlgプレビュー(QWidget *owner = nullptr);
    ~dlgプレビュー() override;

    // How the entries show the dialog; tests drive it instead.
    static std::function<void(dlgプレビュー &)> &modalHook();

    // Each entry stores its arguments, renders into the preview and shows
    // the dialog modally over owner.
    static void Preview_IndividualStyle(QWidget *owner, const print::ReportRequest &request);
    static void Preview_QuantityTable(QWidget *owner, const print::ReportRequest &request);
    static void Preview_BatchStyle(QWidget *owner, const print::ReportRequest &request);
    static void Preview_StudyReport(QWidget *owner, const print::ReportRequest &request);
    static void Preview_InstallRangeTable(QWidget *owner, const print::ReportRequest &request);
    static void Preview_SelectionGuide(QWidget *owner, const RingCheckResult &result, const GirderRecord &girder,
                                       const SleeveRecord &sleeve);
    static void Preview_SectionCalcTable(QWidget *owner, const print::ReportRequest &request);
    static void Preview_NGProposal(QWidget *owner, const print::ReportRequest &request);
    // The quantity table's count rows, for the CSV outputs; nothing is shown.
    // ok (when given) is false when the rows could not be had; the cause is said.
    static QVector<print::QuantityRow> Collect_QuantityRows(const print::ReportRequest &request, bool *ok = nullptr);

    // The default PDF file name of a kind.
    static QString DefaultPdfName(print::ReportKind kind);

    // Stores the request, renders it into the preview and shows the dialog.
    void showReport(print::ReportKind kind, const print::ReportRequest &request);
    void cmdPrint_Click();
    void cmdPDF_Click();
    // The save dialog with the proposed path; false when cancelled.
    bool Get_PDFFileName(QString &path);

    print::ReportKind kind() const { return m_kind; }
    const print::ReportRequest &request() const { return m_request; }
    const print::PrintSurface &preview() const { return m_surface1; }
    // The print-preview control showing the pages.
    outputwindows::PagePreview &previewControl() const { return *m_view; }
    QString pdfFolder() const { return m_pdfFolder; }
    QString pdfFileName(print::ReportKind kind) const { return m_pdfNames[size_t(kind)]; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    // The request's store and, for the selection guide, the project record
    // with the beam's own floor name.
    print::ReportRequest completed(const print::ReportRequest &request) const;
    void renderAgain();
    // The second rendering is printed or saved: its pages go.
    void dropSecondRendering();

    print::ReportKind m_kind = print::ReportKind::Individual;
    print::ReportRequest m_request;
    print::PrintSurface m_surface1; // VSPrinter1: what the preview shows
    print::PrintSurface m_surface2; // VSPrinter2: printing and PDF
    QString m_pdfFolder;
    std::array<QString, print::kReportKinds + 1> m_pdfNames;
    outputwindows::PagePreview *m_view = nullptr; // VSPrinter1
    QPushButton *m_print = nullptr;
    QPushButton *m_pdf = nullptr;
    bool m_unloaded = false;
};
