/*
 * Reads and writes the print options as one INI section, key by key, and each function opens its
 * own handle on the same file and section. Booleans are stored as the texts True and False, and
 * the byte fields are stored as integers.
 */
#include "print/PrintSetting.h"

#include "core/ComProc.h"
#include "core/Ini.h"

namespace print {

namespace {

zPBIni settings()
{
    zPBIni ini;
    ini.setPrpFileName(QStringLiteral("Velkor3.ini"));
    ini.setPrpSecName(QStringLiteral("dlg印刷"));
    return ini;
}

bool flag(zPBIni &ini, const char *key)
{
    // A missing Boolean key reads as the text True, so every flag defaults to on.
    return zPBComProc::CBoolSafe(ini.Read_Str(QString::fromUtf8(key), QStringLiteral("True")));
}

} // namespace

PrintSetting ReadPrintSetting(qint32 printModeDefault)
{
    zPBIni ini = settings();
    PrintSetting s;
    s.ColorPrint = flag(ini, "ColorPrint");
    s.HeaderPrint = flag(ini, "HeaderPrint");
    s.FooterPrint = flag(ini, "FooterPrint");
    s.PagePrint = flag(ini, "PagePrint");
    s.StartPageNo = ini.Read_Int(QStringLiteral("StartPageNo"), 1);
    s.SekkeiPrint = flag(ini, "SekkeiPrint");
    // Only PrintMode takes its default from the caller; the other numbers have fixed defaults.
    s.PrintMode = ini.Read_Int(QStringLiteral("PrintMode"), printModeDefault);
    s.PrintMode2 = ini.Read_Int(QStringLiteral("PrintMode2"), 0);
    s.QuantityTotals = quint8(ini.Read_Int(QStringLiteral("数量表集計"), 0));
    s.SelectionRows = quint8(ini.Read_Int(QStringLiteral("選定表出力"), 0));
    return s;
}

void WritePrintSetting(const PrintSetting &s)
{
    zPBIni ini = settings();
    const auto text = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    ini.Write_StrValue(QStringLiteral("ColorPrint"), text(s.ColorPrint));
    ini.Write_StrValue(QStringLiteral("HeaderPrint"), text(s.HeaderPrint));
    ini.Write_StrValue(QStringLiteral("FooterPrint"), text(s.FooterPrint));
    ini.Write_StrValue(QStringLiteral("PagePrint"), text(s.PagePrint));
    // StartPageNo is stored as given; reading falls back to 1 only when the key is missing.
    ini.Write_Value(QStringLiteral("StartPageNo"), s.StartPageNo);
    ini.Write_StrValue(QStringLiteral("SekkeiPrint"), text(s.SekkeiPrint));
    ini.Write_Value(QStringLiteral("PrintMode"), s.PrintMode);
    ini.Write_Value(QStringLiteral("PrintMode2"), s.PrintMode2);
    ini.Write_Value(QStringLiteral("数量表集計"), qint32(s.QuantityTotals));
    ini.Write_Value(QStringLiteral("選定表出力"), qint32(s.SelectionRows));
}

} // namespace print
