#pragma once

#include "engine/NGKind.h"
#include "engine/SleeveJudgement.h"

#include <QString>
#include <QVector>

// One row of the NG proposal's tables: the explanation of an NG kind, or an
// NG opening with its judgement, causes and remedies. Multi-line cells are
// joined with a carriage return alone.
namespace modPrint {

struct NGTableRow
{
    NGKind Kind = NGKind::Unknown; // of an NG opening's row: the kind it is judged
    QString Judge;
    QString Judge2;
    bool Judge2Gap = false; // an empty line between Judge and Judge2
    QString Cause;
    QString Cause2;
    bool Cause2Gap = false;
    QString CauseList;      // every cause, one per line
    int CauseCount = 0;     // 1: the table prints Cause, else CauseList
    QString Remedy;
    QString Remedy2;
    bool Remedy2Gap = false;
    QString Extra1;         // further lines of the explanation table only
    QString Extra2;
    // The opening a row of the NG hole table stands for, so that the table
    // can never pair a row with another opening.
    qint32 GirderID = 0;
    qint32 SleeveID = 0;

    friend bool operator==(const NGTableRow &, const NGTableRow &) = default;
};

using NGRowList = QVector<NGTableRow>;

// The first eight fields, as every append takes them.
struct NGRowHead
{
    NGKind Kind = NGKind::Unknown;
    QString Judge;
    QString Judge2;
    bool Judge2Gap = false;
    QString Cause;
    QString Cause2;
    bool Cause2Gap = false;
    QString CauseList;
    int CauseCount = 1;
};

// The sides a move points to: towards the beam end (positive) and towards
// the start (negative).
struct MoveSides
{
    QString Positive;
    QString Negative;
};

// Appends a row; Remedy is the preferred remedy unless that is empty.
NGTableRow &Add_NGHoleRow(NGRowList &rows, const NGRowHead &head, const QString &defaultRemedy,
                          const QString &remedy2, const QString &preferredRemedy, bool remedy2Gap,
                          const QString &extra1 = {}, const QString &extra2 = {});
// A row whose remedy is the move of the proposal ("Y4通り側に150mm移動でOK")
// when it has one, else the default; the suffix follows either.
NGTableRow &Add_MoveOKRow(NGRowList &rows, const NGRowHead &head, const QString &defaultRemedy,
                          const QString &suffix, const QString &remedy2, bool remedy2Gap,
                          const MoveProposal &proposal, const MoveSides &sides);
// A row whose remedies come from the proposal's smaller diameter when it has
// one, else the defaults. causeCode is the first NG cause; alternative is
// the text that leads when the cause is "other" (6).
NGTableRow &Add_ChangeDiaRow(NGRowList &rows, int causeCode, const QString &alternative, const NGRowHead &head,
                             const QString &defaultRemedy, const QString &defaultRemedy2, bool defaultRemedy2Gap,
                             const MoveProposal &proposal, const MoveSides &sides);

// The names of the first count cause codes, one per line ("" for 0): NG
// causes 1 耐力, 2 孔径比, 3 高さ納まり, 4 軸力規定, 5 指定応力, others その他.
QString Get_NGCauseText(int count, const QVector<quint8> &codes);
// The same for Lh causes: 1 耐力, 2 塑性化領域, 3 納まり, others その他.
QString Get_NGCauseText2(int count, const QVector<quint8> &codes);

} // namespace modPrint
