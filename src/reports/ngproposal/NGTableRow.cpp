/*
 * Builds NGTableRow values. fromHead copies the head fields, then one of three appenders fills the
 * remedies: from given texts, from a move proposal, or from a smaller-diameter proposal. Each
 * appender returns a reference into the list, and that reference is valid only until the next
 * append. Cause codes become names, one per line, through causeText.
 */
#include "reports/ngproposal/NGTableRow.h"

#include "core/NumberText.h"
#include "core/Text.h"

namespace modPrint {

namespace {

using core::q;

NGTableRow fromHead(const NGRowHead &h)
{
    NGTableRow row;
    row.Kind = h.Kind;
    row.Judge = h.Judge;
    row.Judge2 = h.Judge2;
    row.Judge2Gap = h.Judge2Gap;
    row.Cause = h.Cause;
    row.Cause2 = h.Cause2;
    row.Cause2Gap = h.Cause2Gap;
    row.CauseList = h.CauseList;
    row.CauseCount = h.CauseCount;
    return row;
}

// The side and the distance of a signed move: 0 counts as positive.
QString sideAndDistance(double move, const MoveSides &sides)
{
    // Example: a move of -120 prints the Negative side followed by 120.
    return move >= 0 ? sides.Positive + core::NumberText(move) : sides.Negative + core::NumberText(-move);
}

QString causeText(int count, const QVector<quint8> &codes, const char *const names[6])
{
    QStringList parts;
    // At most count codes and never past the list. Codes 1 to 5 take their own name; 0 and codes
    // above 5 take the sixth. A count of 0 gives an empty string.
    for (int i = 0; i < count && i < codes.size(); ++i) {
        const int code = codes[i];
        parts << q(code >= 1 && code <= 5 ? names[code - 1] : names[5]);
    }
    return parts.join(QLatin1Char('\r'));
}

} // namespace

NGTableRow &Add_NGHoleRow(NGRowList &rows, const NGRowHead &head, const QString &defaultRemedy,
                          const QString &remedy2, const QString &preferredRemedy, bool remedy2Gap,
                          const QString &extra1, const QString &extra2)
{
    NGTableRow row = fromHead(head);
    row.Remedy = preferredRemedy.isEmpty() ? defaultRemedy : preferredRemedy;
    row.Remedy2 = remedy2;
    row.Remedy2Gap = remedy2Gap;
    row.Extra1 = extra1;
    row.Extra2 = extra2;
    rows.append(row);
    return rows.last();
}

NGTableRow &Add_MoveOKRow(NGRowList &rows, const NGRowHead &head, const QString &defaultRemedy,
                          const QString &suffix, const QString &remedy2, bool remedy2Gap,
                          const MoveProposal &proposal, const MoveSides &sides)
{
    NGTableRow row = fromHead(head);
    // The suffix is appended whether or not a move was found.
    row.Remedy = proposal.MoveFound ? sideAndDistance(proposal.Move, sides) + q("mm移動でOK") : defaultRemedy;
    row.Remedy += suffix;
    row.Remedy2 = remedy2;
    row.Remedy2Gap = remedy2Gap;
    rows.append(row);
    return rows.last();
}

NGTableRow &Add_ChangeDiaRow(NGRowList &rows, int causeCode, const QString &alternative, const NGRowHead &head,
                             const QString &defaultRemedy, const QString &defaultRemedy2, bool defaultRemedy2Gap,
                             const MoveProposal &m, const MoveSides &sides)
{
    NGTableRow row = fromHead(head);
    // The defaults hold unless a smaller diameter was found, in which case they are dropped.
    row.Remedy = defaultRemedy;
    row.Remedy2 = defaultRemedy2;
    row.Remedy2Gap = defaultRemedy2Gap;
    if (m.SmallerFound) {
        const QString change = q("孔径を") + core::NumberText(m.SmallerDiameter);
        const QString vertical = m.VerticalText + q("で適用可能");
        row.Remedy2Gap = false;
        row.Remedy2.clear();
        // Branches are tried in order: move with the smaller diameter, then cause 6, then a
        // vertical fit, then the diameter change alone.
        if (m.SmallerMoveFound) {
            const QString move = change + q("φに変更し、") + sideAndDistance(m.SmallerMove, sides);
            if (m.VerticalFound) {
                row.Remedy = move + q("mm移動");
                row.Remedy2 = vertical;
            } else {
                row.Remedy = move + q("mm移動で適用可能");
            }
        } else if (causeCode == 6) {
            // For cause 6 the alternative text leads, and the diameter change moves to Remedy2.
            row.Remedy = alternative;
            row.Remedy2 = change + q("φに変更すると適用可能");
        } else if (m.VerticalFound) {
            row.Remedy = change + q("φに変更し、");
            row.Remedy2 = vertical;
        } else {
            row.Remedy = change + q("φに変更すると適用可能");
        }
    }
    rows.append(row);
    return rows.last();
}

QString Get_NGCauseText(int count, const QVector<quint8> &codes)
{
    static const char *const names[6] = {"耐力", "孔径比", "高さ納まり", "軸力規定", "指定応力", "その他"};
    return causeText(count, codes, names);
}

QString Get_NGCauseText2(int count, const QVector<quint8> &codes)
{
    // Codes 4 and 5 have no name of their own among the Lh causes.
    static const char *const names[6] = {"耐力", "塑性化領域", "納まり", "その他", "その他", "その他"};
    return causeText(count, codes, names);
}

} // namespace modPrint
