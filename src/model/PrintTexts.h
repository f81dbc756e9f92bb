#pragma once

#include "model/records/GirderRecord.h"

#include <QString>
#include <QVector>

// Texts and numbers that the beam list, the capacity diagrams and the
// reports show alike.
namespace modPrint {

// The largest multiple of 5 not above v: Int(v / 5) * 5.
double RoundDown5(double v);

// "BH-" for a built-up part (size kind 3), else "H-", then the part's size
// with every "*" as "x": 400*200*8*13 gives H-400x200x8x13.
QString Get_SectionName(const GirderRecord &girder);
QString Get_SectionNameStart(const GirderRecord &girder);
QString Get_SectionNameEnd(const GirderRecord &girder);

// The text with every CR LF as a full-width blank, for one-line places.
QString ReplaceCrLfBySpace(const QString &text);

} // namespace modPrint

// Numbers and note lists as the reports print them. "Rounded" is half away
// from zero; the shortest text has no trailing zeros.
namespace modPrint {

QString Format_Round1(double value);
QString Format_Round2(double value);
// Always with one (two) decimals: 12 gives "12.0".
QString Format_Fixed1(double value);
QString Format_Fixed2(double value);
// flag 1: three decimals at most. Otherwise by size: from 100 a whole
// number, from 10 one decimal, from 1 two, below that (negatives too) three.
QString Format_BySize(double value, quint8 flag = 0);
// One (two) decimals, blanks in front so that the point stands in column 5;
// a text without a point is padded to four characters. Never cut.
QString Format_Align1(const QString &number);
QString Format_Align2(const QString &number);
// Not reformatted: the point in column 6, or padded to five characters.
QString Align_DecimalText(const QString &text);

// Exactly three candidates joined by "or" (any letter case) go on two lines,
// the second beginning with "or"; lines gives 2 then, else 0.
void Split_OrCandidates(QString &text, int &lines);
// How often "or" (small letters) occurs; -1 for an empty text.
int Count_OrAlternatives(const QString &text);
// "" for count 0, else prefix, "※" and the first count numbers joined by ",".
QString Get_NGNoteText(int count, const QVector<quint8> &numbers, const QString &prefix);
// The halves of that text, for notes that come already joined (as an opening
// stores them): the first count numbers in decimal joined by "," ("1,3,5"),
// and a verdict followed by its joined notes ("NG" and "1,3" give "NG※1,3").
QString Join_NoteNumbers(int count, const QVector<quint8> &numbers);
QString Get_NotedText(const QString &prefix, QStringView notes);

// How the beam's uniform load was fixed, in two halves printed one after the
// other; basis is the criterion that fixed it (1 to 4).
QString Get_LoadBasisText(const GirderRecord &girder, int basis);
QString Get_LoadBasisText2(const GirderRecord &girder, int basis);

// The support a beam's kind does not already imply, as the data blocks add
// it to "S造/大梁": "/片ピン", "/両端固定" for a 小梁, "/両端ピン" for a 大梁,
// else "".
QString Get_SupportNote(const GirderRecord &girder);

// The safety factor that a check ratio stands for: 1 / ratio to two decimals
// (half away from zero) without a leading zero below 1: 1.25 gives ".80".
QString Format_SafetyFactor(double checkRatio);

} // namespace modPrint
