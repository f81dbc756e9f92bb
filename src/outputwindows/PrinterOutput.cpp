/*
 * Sends rendered pages to paper. One high-resolution QPrinter, set to A4 on first use, sits behind
 * a dialog-driven output, and that output is the default. setPrinterOutput swaps in another
 * output, and printerOutput returns whichever is in force. print asks through QPrintDialog before
 * passing accepted jobs to PrintPages, and setup edits the same printer, so its choices carry over
 * to later prints.
 */
#include "outputwindows/PrinterOutput.h"

#include "print/PageRender.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace outputwindows {

namespace {

// One printer for the run, so that a setup holds for the prints after it.
QPrinter &sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    // The lambda runs only on the first call, so A4 is set once and never overwrites a paper size
    // chosen later in page setup.
    static const bool a4 = [] {
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }();
    Q_UNUSED(a4);
    return printer;
}

class DialogPrinterOutput : public PrinterOutput
{
public:
    bool print(const QVector<print::Page> &pages, QWidget *owner) override
    {
        QPrinter &printer = sharedPrinter();
        QPrintDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return PrintPages(pages, printer);
    }
    void setup(QWidget *owner) override
    {
        QPageSetupDialog dialog(&sharedPrinter(), owner);
        dialog.exec();
    }
};

DialogPrinterOutput onScreen;
PrinterOutput *installed = nullptr;

} // namespace

bool PrintPages(const QVector<print::Page> &pages, QPrinter &printer)
{
    // Full-page mode lets the pages place themselves against the paper edge rather than the
    // printable margins.
    printer.setFullPage(true);
    return print::PaintPages(pages, printer, printer.resolution());
}

PrinterOutput &printerOutput()
{
    return installed ? *installed : onScreen;
}

PrinterOutput *setPrinterOutput(PrinterOutput *output)
{
    PrinterOutput *previous = installed;
    installed = output;
    return previous;
}

} // namespace outputwindows
