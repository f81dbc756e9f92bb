#pragma once

#include "reports/quantity/QuantityRun.h"

#include "evaluation/NGRemedy.h"

#include <QStringList>

#include <functional>

class clsVELKORData;

// Section 2 of the quantity table, "2.検討結果": the NG kinds met in the
// selected beams and what to do about each.
namespace modPrint {

// Notes the kind and reasons of one opening as the reports judge it.
void Note_NGPresence(NGKindsPresent &presence, const modMain::HoleNGInfo &info);

// Studies every NG opening of the listed NG beams again, in list order; an
// ID that finds no record is passed over.
void ForEach_NGOpening(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders,
                       const std::function<void(const SleeveRecord &, const modMain::HoleNGInfo &)> &visit);

// The NG kinds of those openings.
NGKindsPresent Evaluate_NGPresence(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders);

// The rows of the remedy table: kinds and texts, the heading first.
struct RemedyList
{
    QStringList Labels;
    QStringList Texts;
    int PlasticDetails = 0; // detail lines appended to "Lh_NG※2"
    int PlasticRow = 0;     // the row of "Lh_NG※2", from 1; 0 none
};
void Add_CountItem(RemedyList &list, const QString &label, const QString &text);

// The pitch a P_NG opening must keep, from the project's pitch settings.
QString Get_PitchRemedyText(const FloorRecord &project, bool hasS, bool hasSRC, const QString &widthText);
RemedyList Build_RemedyList(const NGKindsPresent &presence, const QuantityRun &run);

// Prints the section: its heading, the sentences and the remedy table.
void Print_NGSection(QuantityRun &run, const NGKindsPresent &presence);

} // namespace modPrint
