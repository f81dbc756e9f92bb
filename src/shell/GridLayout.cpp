/*
 * Loads and saves the beam list's column widths and hidden flags with the main window's placement,
 * all driven by the one table kEntries. Loading reads the placement first, then walks the table in
 * order. An entry without a stem hides its column. Any other entry reads a width key that defaults
 * to the column's current width, and, where a hidden default is given, a hidden key parsed by
 * CBoolSafe. Saving writes the placement and each stemmed entry's width, so a column listed twice
 * is written under both keys.
 */
#include "shell/GridLayout.h"

#include "controls/WindowUtilities.h"
#include "core/ComProc.h"
#include "state/Globals.h"

namespace shell {

namespace {

struct Entry
{
    int column;
    const char *stem;   // nullptr: column 1, always hidden, no key
    const char *hidden; // nullptr: width only
};

// In the order they are read: the later entry of a column wins.
const Entry kEntries[] = {
    {0, "No", "False"},      {1, nullptr, nullptr},    {2, "GirID", "True"},     {5, "GBType", "True"},
    {4, "Kouzou", "True"},   {6, "Name", "False"},     {7, "Tori", "False"},     {8, "Size", "False"},
    {9, "Zai", "False"},     {10, "RC", "True"},       {11, "SizeLF", "True"},   {12, "ZaiLF", "True"},
    {13, "RCLF", "True"},    {14, "Length", "False"},  {15, "JDisLF", "True"},   {16, "Kata", "True"},
    {17, "Yuka", "True"},    {18, "Futan", "True"},    {19, "SlvID", "True"},    {8, "Pos", "False"},
    {9, "Henshin", "False"}, {22, "JointC", "True"},   {23, "Soseika", "True"},  {6, "Dia", nullptr},
    {7, "Velkor", "False"},  {26, "MDL", "True"},      {27, "QDL", "True"},      {28, "MDS", "True"},
    {29, "QDS", "True"},     {30, "MDU", "True"},      {31, "QDU", "True"},      {32, "Syukyoku", "True"},
    {33, "BackColor", "True"}, {34, "LockMark", "False"},
};

const QString kFile = QStringLiteral("Velkor3.ini");

} // namespace

void LoadGridLayout(PlacedForm &form, ColumnGrid &grid)
{
    // The column keys below name no section of their own, so this call has to come before them.
    zKVForm::LoadFormPos(form, kFile, QString(), 0, 0, -1, -1);
    for (const Entry &e : kEntries) {
        if (!e.stem) {
            grid.setColumnHidden(e.column, true);
            continue;
        }
        const QString stem = QString::fromLatin1(e.stem);
        // The default is the width the column has now, so a missing key leaves it unchanged. For a
        // column listed twice, the second key's default is the width the first key just set: for
        // column 8, "PosWidth" falls back to what "SizeWidth" gave.
        grid.setColumnWidth(e.column, gobjIni.Read_Int(stem + QStringLiteral("Width"),
                                                       std::int32_t(grid.columnWidth(e.column))));
        // "Dia" has no hidden default, so column 6 keeps the hidden state read from "NameHidden".
        if (e.hidden) {
            const QString text = gobjIni.Read_Str(stem + QStringLiteral("Hidden"), QString::fromLatin1(e.hidden));
            grid.setColumnHidden(e.column, zPBComProc::CBoolSafe(text));
        }
    }
}

void SaveGridLayout(PlacedForm &form, const ColumnGrid &grid)
{
    zKVForm::SaveFormPos(form, kFile, QString());
    // Column 8 writes the same width as both "SizeWidth" and "PosWidth", and likewise for columns
    // 6, 7 and 9.
    for (const Entry &e : kEntries) {
        if (e.stem)
            gobjIni.Write_Value(QString::fromLatin1(e.stem) + QStringLiteral("Width"), grid.columnWidth(e.column));
    }
}

} // namespace shell
