#include "csvlink/LinkRowReader.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/Text.h"
#include "core/VbMath.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkNotices.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"

namespace modMain {

namespace {

using core::q;

// Every cell taken as a number goes through Read_LinkNumber.
struct Row
{
    const csvlink::CsvFields &fields;

    QString text(int n) const { return fields.text(n); }
    double number(int n) const { return zPBComProc::CleanDbl(raw(n)); }
    double raw(int n) const { return Read_LinkNumber(fields, n); }
    int F(int n) const { return zPBComProc::CIntSafe(raw(n)); }
    qint32 whole(int n) const { return zPBComProc::CLngSafe(raw(n)); }
    // A dimension that goes into a size text: checked here, so that a fault
    // names its column.
    QString sizePart(int n) const
    {
        raw(n);
        return text(n);
    }
};

bool pairIs(const QString &left, const QString &right, const char *a, const char *b)
{
    return left == QLatin1String(a) && right == QLatin1String(b);
}

bool knownCode(const QString &code)
{
    return code == QLatin1String("FIX") || code == QLatin1String("PIN") || code == QLatin1String("FRE");
}

// Size kind of a rolled size: the inner series, the outer one, or built-up
// when neither table has it. A size found takes the table's dimensions.
qint32 rolledKind(const QString &size, SectionRecord &section)
{
    if (Get_InnerRolledSection(size, section))
        return 1;
    if (Get_OuterRolledSection(size, section))
        return 2;
    return 3;
}

// A sum, difference or product of the row's numbers beyond the Double range
// fails the row: read on, it would pass for 0.
double checked(double value)
{
    if (!std::isfinite(value))
        throw CsvError(6, QStringLiteral("Read_LinkCsvRow"), QStringLiteral("数値の計算でオーバーフローしました。"));
    return value;
}

struct EndPart
{
    int mode = 0; // 0 none, 3 built-up, 4 rolled
    double hmax = 0, bmax = 0;
    int webF = 0, flangeF = 0;
    QString text;
    double length = 0;
};

} // namespace

double Read_LinkNumber(const csvlink::CsvFields &row, int column)
{
    const QString text = row.text(column);
    // A blank cell is an empty one: other systems pad their cells.
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<double> value = core::ParseDecimal(text);
    if (!value)
        throw CsvError(13, QStringLiteral("Read_LinkCsvRow"),
                       QStringLiteral("%1列目「%2」の値「%3」は数値ではありません。")
                           .arg(column)
                           .arg(csvlink::Get_LinkTitles(2.0).value(column - 1), text));
    return *value;
}

double Get_MaxDbl(double a, double b)
{
    return a >= b ? a : b;
}

bool Chk_LeftEndSame(const csvlink::CsvFields &row)
{
    const auto t = [&](int n) { return row.text(n); };
    return t(19) == t(20) && t(20) == t(25) && t(21) == t(22) && t(22) == t(26) && t(23) == t(27) && t(24) == t(28)
        && t(37) == t(39) && t(38) == t(40);
}

bool Chk_RightEndSame(const csvlink::CsvFields &row)
{
    const auto t = [&](int n) { return row.text(n); };
    return t(29) == t(30) && t(30) == t(25) && t(31) == t(32) && t(32) == t(26) && t(33) == t(27) && t(34) == t(28)
        && t(41) == t(39) && t(42) == t(40);
}

QString Get_FloorPrefix(const QString &text)
{
    QString result;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const QString head = text.left(i);
        if (core::ParseDecimal(head).has_value()) {
            result = head;
            continue;
        }
        if (head == QLatin1String("R"))
            result = head;
        break;
    }
    return result;
}

void Split_LinkSizeText(const QString &text, SectionRecord &section, QString &size)
{
    size.clear();
    QString rest = text;
    if (rest.contains(QLatin1String("BH-"))) {
        section.BuiltUp = 1;
        rest.remove(QLatin1String("BH-"));
    } else if (rest.contains(QLatin1String("H-"))) {
        section.BuiltUp = 0;
        rest.remove(QLatin1String("H-"));
    } else {
        return;
    }
    QStringList parts = rest.split(QLatin1Char('x'));
    if (parts.size() != 4)
        parts = rest.split(q("ｘ"));
    if (parts.size() == 4) {
        double values[4];
        for (int i = 0; i < 4; ++i) {
            const std::optional<double> v = core::ParseDecimal(parts[i]);
            if (!v)
                throw CsvError(13, QStringLiteral("Split_LinkSizeText"), QStringLiteral("型が一致しません。"));
            values[i] = *v;
        }
        section.H = values[0];
        section.B = values[1];
        section.Tw = values[2];
        section.Tf = values[3];
    }
    size = zPBComProc::CStrSafe(section.H) + QLatin1Char('*') + zPBComProc::CStrSafe(section.B) + QLatin1Char('*')
        + zPBComProc::CStrSafe(section.Tw) + QLatin1Char('*') + zPBComProc::CStrSafe(section.Tf);
}

QString Get_GradeOfF(int f)
{
    switch (f) {
    case 235: return q("400");
    case 325: return q("490");
    case 355: return q("520");
    case 385: return q("550");
    case 440: return q("590");
    case 345: return q("490345");
    default: return {};
    }
}

void Read_LinkCsvRow(double ver, GirderRecord &girder, SleeveRecord &sleeve, QString &floorName, qint32 &idg,
                     const csvlink::CsvFields &fields, int sizeCount, const QVector<double> &sizes)
{
    const Row row{fields};
    // Every column up to 61 is read: a shorter row fails here, before anything.
    if (fields.FieldCount() < csvlink::kLinkReadColumns)
        throw CsvError(9, QStringLiteral("Read_LinkCsvRow"),
                       QStringLiteral("項目が足りません（%1項目。%2項目まで必要です）。")
                           .arg(fields.FieldCount())
                           .arg(csvlink::kLinkReadColumns));
    const bool ver1 = ver == 1.0;
    const QString left = row.text(35), right = row.text(36);
    const bool known = knownCode(left) && knownCode(right);

    // The member kind (column 15) and the support, both refined by the end
    // conditions (35, 36).
    girder.PrintFlag = 1;
    girder.Structure = 1;
    const bool freeEnd = pairIs(left, right, "PIN", "FRE") || pairIs(left, right, "FRE", "PIN")
        || pairIs(left, right, "FRE", "FRE");
    const QString kind = row.text(15);
    csvlink::SetLinkText(girder, 15, kind);
    if (kind == QLatin1String("G"))
        girder.Kind = freeEnd ? 2 : 0;
    else if (kind == QLatin1String("B"))
        girder.Kind = freeEnd ? 2 : 1;
    else if (kind == QLatin1String("C") || kind == QLatin1String("CG") || kind == QLatin1String("CB"))
        girder.Kind = 2;
    girder.OnePin = 0;
    VELKOR_Para::Set_SupportCode(girder);
    if (pairIs(left, right, "FIX", "FIX"))
        girder.SupportCode = 1;
    else if (pairIs(left, right, "PIN", "PIN"))
        girder.SupportCode = 2;
    else if (pairIs(left, right, "FIX", "PIN") || pairIs(left, right, "PIN", "FIX"))
        girder.SupportCode = 3;
    else if (freeEnd)
        girder.SupportCode = 4;

    // Floor, IDG, mark with the floor's prefix and grid lines: columns 3 to 7.
    floorName = row.text(4);
    if (!floorName.endsWith(QLatin1String("FL")))
        floorName += QLatin1String("FL");
    const QString prefix = Get_FloorPrefix(floorName);
    idg = row.whole(3);
    girder.GirderMark = row.text(5);
    if ((girder.Kind == 0 || girder.Kind == 2) && !prefix.isEmpty() && Get_FloorPrefix(girder.GirderMark).isEmpty())
        girder.GirderMark = prefix + girder.GirderMark;
    csvlink::SetLinkText(girder, 6, row.text(6));
    const bool reversedByPair = pairIs(left, right, "PIN", "FIX") || pairIs(left, right, "FRE", "FIX")
        || pairIs(left, right, "FRE", "PIN");
    girder.GridLines = row.text(7).isEmpty() ? row.text(6) : row.text(6) + QLatin1Char('-') + row.text(7);

    // The lengths, the axial force and the position, read once.
    const double L0 = row.number(49), LfL = row.number(50), LfR = row.number(51);
    const double HnL = row.number(52), HnR = row.number(53), LjL = row.number(54), LjR = row.number(55);
    const double N = row.number(58), Lh = row.number(59);

    // The centre section and its grades: columns 17, 25 to 28, 39 and 40.
    const QString centreText = row.text(17) + QLatin1Char('-') + row.sizePart(25) + QLatin1Char('x')
        + row.sizePart(26) + QLatin1Char('x') + row.sizePart(27) + QLatin1Char('x') + row.sizePart(28);
    Split_LinkSizeText(centreText, girder.SectionCentre, girder.Size);
    girder.SizeKind = row.text(17) == QLatin1String("BH") ? 3 : rolledKind(girder.Size, girder.SectionCentre);
    girder.WebGrade = Get_GradeOfF(row.F(39));
    girder.FlangeGrade = Get_GradeOfF(row.F(40));

    // The end lengths, from the haunch and joint positions; none for an end
    // equal to the centre or a cantilever.
    const auto pinOrKnown = [&](const QString &code) { return knownCode(code); };
    const double LjL2 = left == QLatin1String("PIN") && pinOrKnown(right) ? checked(LjL - LfL) : LjL;
    const double LjR2 = right == QLatin1String("PIN") && pinOrKnown(left) ? checked(LjR - LfR) : LjR;
    EndPart l, r;
    if (girder.Kind != 2) {
        if (!Chk_LeftEndSame(fields))
            l.length = ver1 ? Get_MaxDbl(HnL, LjL2) : Get_MaxDbl(checked(HnL - LfL), checked(LjL - LfL));
        if (!Chk_RightEndSame(fields))
            r.length = ver1 ? Get_MaxDbl(HnR, LjR2) : Get_MaxDbl(checked(HnR - LfR), checked(LjR - LfR));
    }
    girder.HasEnds = l.length > 0 || r.length > 0 ? 1 : 0;

    // The end parts as the file gives them: the left in columns 16, 19 to 24,
    // 37 and 38, the right in 18, 29 to 34, 41 and 42.
    const auto endPart = [&](EndPart &e, int mark, int h1, int h2, int b1, int b2, int tw, int tf, int webF,
                             int flangeF) {
        const QString m = row.text(mark);
        e.mode = m.isEmpty() ? 0 : m == QLatin1String("BH") ? 3 : 4;
        if (e.mode == 0)
            return;
        e.hmax = row.raw(h1) > row.raw(h2) ? row.raw(h1) : row.raw(h2);
        e.bmax = row.raw(b1) > row.raw(b2) ? row.raw(b1) : row.raw(b2);
        e.text = m + QLatin1Char('-') + zPBComProc::CStrSafe(e.hmax) + QLatin1Char('x') + zPBComProc::CStrSafe(e.bmax)
            + QLatin1Char('x') + row.sizePart(tw) + QLatin1Char('x') + row.sizePart(tf);
        e.webF = row.F(webF);
        e.flangeF = row.F(flangeF);
    };
    endPart(l, 16, 19, 20, 21, 22, 23, 24, 37, 38);
    endPart(r, 18, 29, 30, 31, 32, 33, 34, 41, 42);

    // Which end is the start: the left one, unless its end condition is the
    // weaker, or, fixed at both ends, its part is the lighter.
    bool reversed = false;
    if (!pairIs(left, right, "FIX", "FIX")) {
        reversed = reversedByPair;
    } else if (!l.text.isEmpty() && !r.text.isEmpty()) {
        const auto decide = [](double a, double b, int &verdict) {
            if (verdict == 0 && a != b)
                verdict = a < b ? 1 : -1;
        };
        int verdict = 0; // 1 reverse, -1 keep
        decide(l.hmax, r.hmax, verdict);
        decide(l.bmax, r.bmax, verdict);
        decide(std::max(l.webF, l.flangeF), std::max(r.webF, r.flangeF), verdict);
        if (verdict == 0)
            verdict = l.length < r.length ? 1 : -1;
        reversed = verdict == 1;
    }
    EndPart start = reversed ? r : l, finish = reversed ? l : r;

    // The start and finish parts: whether each is a member of its own, its
    // size, joint distance, grades and taper.
    if (start.mode == 3)
        girder.SizeKindStart = 3;
    if (finish.mode == 3)
        girder.SizeKindEnd = 3;
    girder.EndMemberStart = start.mode != 0 && start.length != 0 ? 1 : 0;
    if (finish.mode == 0) {
        girder.EndMemberEnd = 0;
    } else if (finish.length != 0) {
        girder.EndMemberEnd = 1;
    } else {
        const int cols[] = {29, 30, 31, 32, 33, 34, 41, 42};
        const int colsReversed[] = {19, 20, 21, 22, 23, 24, 37, 38};
        const int *c = reversed ? colsReversed : cols;
        const auto t = [&](int n) { return row.text(n); };
        const bool same = t(c[0]) == t(c[1]) && t(c[1]) == t(25) && t(c[2]) == t(c[3]) && t(c[3]) == t(26)
            && t(c[4]) == t(27) && t(c[5]) == t(28) && t(c[6]) == t(39) && t(c[7]) == t(40);
        girder.EndMemberEnd = same ? 1 : 0;
    }
    girder.JointDistEndOwn = finish.length != 0 || girder.EndMemberEnd == 1 ? 1 : 0;
    Split_LinkSizeText(start.text, girder.SectionStart, girder.SizeStart);
    Split_LinkSizeText(finish.text, girder.SectionEnd, girder.SizeEnd);
    if (start.mode == 4)
        girder.SizeKindStart = rolledKind(girder.SizeStart, girder.SectionStart);
    if (finish.mode == 4)
        girder.SizeKindEnd = rolledKind(girder.SizeEnd, girder.SectionEnd);
    girder.JointDistStart = zPBCADProc::RoundEx(start.length, 1, 0);
    girder.JointDistEnd = zPBCADProc::RoundEx(finish.length, 1, 0);
    if (girder.JointDistStart != 0 && girder.JointDistEnd == 0 && girder.EndMemberStart == 1 && girder.EndMemberEnd == 0)
        girder.JointDistEnd = girder.JointDistStart;
    girder.WebGradeStart = Get_GradeOfF(start.webF);
    girder.FlangeGradeStart = Get_GradeOfF(start.flangeF);
    girder.WebGradeEnd = Get_GradeOfF(finish.webF);
    girder.FlangeGradeEnd = Get_GradeOfF(finish.flangeF);
    girder.RCDepth = girder.RCDepthStart = girder.RCDepthEnd = 0;
    const auto differs = [&](int a, int b) { return row.raw(a) != row.raw(b); };
    girder.TaperStart = girder.EndMemberStart == 1
            && (reversed ? differs(29, 30) || differs(31, 32) : differs(19, 20) || differs(21, 22))
        ? 1 : 0;
    girder.TaperEnd = girder.EndMemberEnd == 1
            && (reversed ? differs(19, 20) || differs(21, 22) : differs(29, 30) || differs(31, 32))
        ? 1 : 0;

    // The span: L0, less Lf where the version measures from the member face.
    double Lo = L0;
    if (!ver1) {
        Lo = L0 - LfL - LfR;
    } else if (pairIs(left, right, "PIN", "PIN")) {
        Lo = L0 - LfL - LfR;
    } else if (pairIs(left, right, "FIX", "PIN") || pairIs(left, right, "FRE", "PIN")) {
        Lo = L0 - LfR;
    } else if (pairIs(left, right, "PIN", "FIX") || pairIs(left, right, "PIN", "FRE")) {
        Lo = L0 - LfL;
    }
    girder.Span = zPBCADProc::RoundEx(checked(Lo), 1, 0);

    // The opening's position from the start end, and its Lh text the same
    // way round.
    double position = Lh;
    QString lhText;
    csvlink::SetSleeveLinkText(sleeve, 59, row.text(59));
    if (known) {
        const QString backText = zPBComProc::CStrSafe(checked(L0 - Lh));
        if (ver1) {
            if (reversed) {
                position = pairIs(left, right, "FRE", "PIN") ? L0 - LfR - Lh : L0 - Lh;
                lhText = backText;
            } else {
                position = left == QLatin1String("PIN") ? Lh - LfL : Lh;
                lhText = row.text(59);
            }
        } else if (reversed) {
            position = L0 - Lh - LfR;
            lhText = backText;
        } else {
            position = Lh - LfL;
            lhText = row.text(59);
        }
    }
    sleeve.LinkText5 = lhText;

    // The axial force: N in the file, kN in the record.
    girder.AxialPL = 0;
    if (N == 0) {
        girder.AxialVQ = 0;
        girder.AxialForce = 0;
    } else {
        girder.AxialVQ = 1;
        girder.AxialForce = N / 1000;
    }
    sleeve.Position = zPBCADProc::RoundEx(checked(position), 1, 0);

    // The opening: its height, its diameter raised to a catalogue size, not
    // yet studied.
    sleeve.Height = row.number(60);
    csvlink::SetSleeveLinkText(sleeve, 60, row.text(60));
    // A diameter that is no number is not refused: it reads as 0, which no
    // catalogue holds, so the row gets its notice and is imported only when
    // the user keeps it.
    sleeve.Diameter = zPBComProc::CleanDbl(zPBComProc::CDblSafe(row.text(61)));
    csvlink::SetSleeveLinkText(sleeve, 61, row.text(61));
    double next = 0;
    if (modVelkorCalc::Get_NextRingSize(sizeCount, sizes, sleeve.Diameter, next))
        sleeve.Diameter = next;
    sleeve.NGCode = 13;
    sleeve.AutoStress = 1;

    // The beam's defaults, then the loads the file gives: columns 57, 82, 83.
    VELKOR_Para::Set_GirderDefault2(girder);
    const double w = row.number(57);
    const bool wide = fields.FieldCount() >= csvlink::kLinkColumns83;
    // Version 1.0 has no load width or floor load, whatever the row holds there.
    const bool floorLoadGiven = !ver1 && wide;
    const double fl = floorLoadGiven ? row.number(82) : 0, fload = floorLoadGiven ? row.number(83) : 0;
    // A given w is taken whenever the file gives one; 1.0 only stands in
    // until the import computes a provisional load.
    girder.UseDirectW = w != 0 ? 1 : 0;
    girder.DirectW = w != 0 ? w : 1.0;
    if (floorLoadGiven && fload != 0) {
        girder.UseFloorLoadW = 1;
        girder.FloorLoad = checked(fload * 1000);
        girder.LoadWidth = fl;
    }

    // The kept cell texts, in the beam's orientation.
    const auto keep = [&](int column, int from) { csvlink::SetLinkText(girder, column, row.text(from)); };
    for (int c = 7; c <= 14; ++c)
        keep(c, reversed ? (c <= 10 ? c + 4 : c - 4) : c);
    keep(43, reversed ? 47 : 43);
    keep(44, reversed ? 48 : 44);
    keep(45, 45);
    keep(46, 46);
    keep(47, reversed ? 43 : 47);
    keep(48, reversed ? 44 : 48);
    keep(49, 49);
    keep(50, reversed ? 51 : 50);
    keep(51, reversed ? 50 : 51);
    keep(52, reversed ? 53 : 52);
    keep(53, reversed ? 52 : 53);
    keep(54, reversed ? 55 : 54);
    keep(55, reversed ? 54 : 55);
    // The end conditions turn with the beam like every other end column:
    // written back, the start end is the left one.
    keep(35, reversed ? 36 : 35);
    keep(36, reversed ? 35 : 36);
    if (!ver1 && wide) {
        for (int c = 80; c <= 83; ++c)
            keep(c, c);
    }
}

} // namespace modMain
