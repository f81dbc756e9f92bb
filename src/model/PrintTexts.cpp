/*
 * Turns beam records and numbers into the texts the reports print. Numbers pass through
 * zPBCADProc::RoundEx first and are then written either by core::NumberText (the shortest form) or
 * with a fixed count of decimals, and padToPoint lines texts up by their decimal point. The
 * remaining helpers build section names from size strings, split or count "or" candidate lists,
 * join NG note numbers after "※", and choose load-basis and support phrases from a beam's fields.
 */
#include "model/PrintTexts.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

#include <QStringList>

#include <cmath>

namespace modPrint {

namespace {

// size is taken by value, so the replace works on a copy and the record's own size text stays
// unchanged.
QString sectionName(qint32 kind, QString size)
{
    return (kind == 3 ? QStringLiteral("BH-") : QStringLiteral("H-")) + size.replace(QLatin1Char('*'), QLatin1Char('x'));
}

} // namespace

double RoundDown5(double v)
{
    // floor, not truncation, so negatives go down too: 12 gives 10, -3 gives -5.
    return std::floor(v / 5) * 5;
}

QString Get_SectionName(const GirderRecord &girder)
{
    return sectionName(girder.SizeKind, girder.Size);
}

QString Get_SectionNameStart(const GirderRecord &girder)
{
    return sectionName(girder.SizeKindStart, girder.SizeStart);
}

QString Get_SectionNameEnd(const GirderRecord &girder)
{
    return sectionName(girder.SizeKindEnd, girder.SizeEnd);
}

QString ReplaceCrLfBySpace(const QString &text)
{
    QString out = text;
    // Only CR LF pairs are replaced; a lone CR or LF stays.
    return out.replace(QStringLiteral("\r\n"), QStringLiteral("　"));
}

} // namespace modPrint

namespace modPrint {

namespace {

QString shortest(double value)
{
    return core::NumberText(value);
}

QString fixed(double value, int decimals)
{
    const double v = zPBCADProc::RoundEx(value, decimals, 0);
    // A value rounded to zero from below is -0.0; the comparison maps it to 0.0, so -0.04 prints
    // "0.0", not "-0.0".
    return QString::number(v == 0 ? 0.0 : v, 'f', decimals);
}

// Blanks in front until the point stands at column (1-based), or the text
// has width characters when it holds no point.
QString padToPoint(const QString &text, int column)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // point is 0-based, so column - 1 - point blanks put the point at column: "12.5" at column 5
    // gets two. A text already as wide or wider comes back unchanged.
    const qsizetype missing = point >= 0 ? column - 1 - point : (column - 1) - text.size();
    return missing > 0 ? QString(missing, QLatin1Char(' ')) + text : text;
}

} // namespace

QString Format_Round1(double value)
{
    return shortest(zPBCADProc::RoundEx(value, 1, 0));
}

QString Format_Round2(double value)
{
    return shortest(zPBCADProc::RoundEx(value, 2, 0));
}

QString Format_Fixed1(double value)
{
    return fixed(value, 1);
}

QString Format_Fixed2(double value)
{
    return fixed(value, 2);
}

QString Format_BySize(double value, quint8 flag)
{
    // The checks run from large to small, so 150 gives "150", 12.345 gives "12.3" and 0.5 gives
    // "0.500"; rounding comes after the choice, so 99.96 gives "100.0".
    if (flag == 1)
        return shortest(zPBCADProc::RoundEx(value, 3, 0));
    if (value >= 100)
        return shortest(zPBCADProc::RoundEx(value, 0, 0));
    if (value >= 10)
        return fixed(value, 1);
    if (value >= 1)
        return fixed(value, 2);
    return fixed(value, 3);
}

QString Format_Align1(const QString &number)
{
    return padToPoint(fixed(zPBComProc::CDblSafe(number), 1), 5);
}

QString Format_Align2(const QString &number)
{
    return padToPoint(fixed(zPBComProc::CDblSafe(number), 2), 5);
}

QString Align_DecimalText(const QString &text)
{
    return padToPoint(text, 6);
}

void Split_OrCandidates(QString &text, int &lines)
{
    lines = 0;
    // Empty parts are kept, so three parts mean exactly two "or"s; an "or" inside a word counts as
    // well.
    const QStringList parts = text.split(QStringLiteral("or"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 3)
        return;
    text = parts[0].trimmed() + QStringLiteral(" or ") + parts[1].trimmed() + QStringLiteral("\r\nor ")
        + parts[2].trimmed();
    lines = 2;
}

int Count_OrAlternatives(const QString &text)
{
    if (text.isEmpty())
        return -1;
    // Unlike the split, this count is case-sensitive.
    return int(text.count(QStringLiteral("or")));
}

QString Get_NGNoteText(int count, const QVector<quint8> &numbers, const QString &prefix)
{
    if (count <= 0)
        return QString();
    return Get_NotedText(prefix, Join_NoteNumbers(count, numbers));
}

QString Join_NoteNumbers(int count, const QVector<quint8> &numbers)
{
    QStringList parts;
    // Stops at the shorter of count and the list, so a count beyond numbers reads no further.
    for (int i = 0; i < count && i < numbers.size(); ++i)
        parts << QString::number(numbers[i]);
    return parts.join(QLatin1Char(','));
}

QString Get_NotedText(const QString &prefix, QStringView notes)
{
    QString text = prefix + QStringLiteral("※");
    text.append(notes);
    return text;
}

QString Get_LoadBasisText(const GirderRecord &g, int basis)
{
    // A directly given load overrides basis; the second half is then empty.
    if (g.UseDirectW == 1)
        return QStringLiteral("直接指定による");
    switch (basis) {
    case 1: return QStringLiteral("床荷重 ") + Format_Round1(g.FloorLoad) + QStringLiteral(" N/㎡、");
    case 2: return QStringLiteral("無孔梁の長期耐力の ") + Format_Round1(g.CapacityPct) + QStringLiteral("% ");
    case 3: return QStringLiteral("梁のたわみが 1/") + Format_Round1(g.DeflectionRatio) + QStringLiteral(" ");
    case 4: return QStringLiteral("塑性化領域の範囲を超えて");
    default: return QString();
    }
}

QString Get_LoadBasisText2(const GirderRecord &g, int basis)
{
    if (g.UseDirectW == 1)
        return QString();
    switch (basis) {
    case 1: return QStringLiteral("負担幅 ") + Format_Round1(g.LoadWidth) + QStringLiteral("㎜ による");
    case 2:
    case 3: return QStringLiteral("となる荷重");
    case 4: return QStringLiteral("Mpが発生しない荷重");
    default: return QString();
    }
}

QString Get_SupportNote(const GirderRecord &g)
{
    // Code 3 is tested first, so it gives "/片ピン" whatever the kind.
    if (g.SupportCode == 3)
        return QStringLiteral("/片ピン");
    if (g.SupportCode == 1 && g.Kind == 1)
        return QStringLiteral("/両端固定");
    if (g.SupportCode == 2 && g.Kind == 0)
        return QStringLiteral("/両端ピン");
    return QString();
}

QString Format_SafetyFactor(double checkRatio)
{
    QString text = QString::number(zPBComProc::RoundCy(1 / checkRatio, 2, 0), 'f', 2);
    // 1.25 gives 0.8, written "0.80", then cut to ".80"; a negative result does not start with
    // "0." and keeps its text.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

} // namespace modPrint
