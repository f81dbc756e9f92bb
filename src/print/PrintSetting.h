#pragma once

#include <QtGlobal>

// The print options every report reads, kept between runs in section
// [dlg印刷] of "Velkor3.ini".
struct PrintSetting
{
    bool ColorPrint = true;
    bool HeaderPrint = true;
    bool FooterPrint = true;
    bool PagePrint = true;
    qint32 StartPageNo = 1;
    bool SekkeiPrint = true;
    qint32 PrintMode = 2;   // the report kind of the full menu
    qint32 PrintMode2 = 0;  // the report kind of the installation-judgement menu
    quint8 QuantityTotals = 0; // 数量表集計: 0 main and secondary beams together, 1 apart
    quint8 SelectionRows = 0;  // 選定表出力: 0 every opening, 1 NG openings only

    friend bool operator==(const PrintSetting &, const PrintSetting &) = default;
};

namespace print {

// The settings as stored; a missing key gives its default, a Boolean that is
// no Boolean text reads as False, a number that is no number as 0.
// printModeDefault is 2 for the print dialog, 0 for the main window's
// preview of the installation range table.
PrintSetting ReadPrintSetting(qint32 printModeDefault = 2);
void WritePrintSetting(const PrintSetting &setting);

} // namespace print
