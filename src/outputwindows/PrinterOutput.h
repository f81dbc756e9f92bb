#pragma once

#include "print/PrintSurface.h"

#include <QVector>

class QPrinter;
class QWidget;

// Where a rendered document goes to paper. The program prints through the
// printer dialog on the screen; tests install a recording output, so every
// print command runs without a printer.
namespace outputwindows {

class PrinterOutput
{
public:
    virtual ~PrinterOutput() = default;
    // The printer dialog first; false when it was cancelled or printing failed.
    virtual bool print(const QVector<print::Page> &pages, QWidget *owner) = 0;
    // The printer and paper for the prints that follow.
    virtual void setup(QWidget *owner) = 0;
};

// The pages on the printer as it is set up; false when it cannot print.
bool PrintPages(const QVector<print::Page> &pages, QPrinter &printer);

// The output in force: the printer dialog unless another was installed.
PrinterOutput &printerOutput();
// Installs an output (not owned); nullptr returns to the printer dialog.
PrinterOutput *setPrinterOutput(PrinterOutput *output);

// Keeps what it was given and prints nothing.
class RecordingPrinterOutput : public PrinterOutput
{
public:
    QList<QVector<print::Page>> printed;
    int setups = 0;
    bool print(const QVector<print::Page> &pages, QWidget *) override
    {
        printed << pages;
        return true;
    }
    void setup(QWidget *) override { ++setups; }
};

class ScopedPrinterOutput
{
public:
    explicit ScopedPrinterOutput(PrinterOutput &output) : m_previous(setPrinterOutput(&output)) {}
    ~ScopedPrinterOutput() { setPrinterOutput(m_previous); }
    ScopedPrinterOutput(const ScopedPrinterOutput &) = delete;
    ScopedPrinterOutput &operator=(const ScopedPrinterOutput &) = delete;

private:
    PrinterOutput *m_previous;
};

} // namespace outputwindows
