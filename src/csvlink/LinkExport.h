#pragma once

#include "csvlink/LinkRowView.h"
#include "evaluation/EvaluationDriver.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

class clsVELKORData;

// The data-link export: every opening of the listed beams studied afresh and
// written back in the data-link layout, with five judgements, a maker
// comment and the ring columns.
namespace modPrint {

// A trial study of the opening at another position, as the maker comment
// needs it; by default the evaluation itself.
using LinkTrialStudy = std::function<void(const GirderRecord &girder, const SleeveRecord &trial,
                                          modDummy::SleeveEvaluation &out)>;
LinkTrialStudy DefaultLinkTrialStudy(const clsVELKORData &store);

// The move comment and the height-range comment of an Lh_NG opening; a
// trial runs at most once and its results replace e.
void Make_MoveComment(modDummy::SleeveEvaluation &e, const GirderRecord &girder, const SleeveRecord &sleeve,
                      QString &moveComment, QString &heightComment, const LinkTrialStudy &trial);
// Whether the result carries note 1 (insufficient capacity).
bool Chk_Note1(const RingCheckResult &result);
// The addition after the text, "、" between them.
void Join_Comment(QString &text, const QString &addition);

QStringList Set_LinkCsvTitle(double ver);
// The study of one opening for its row: the evaluation, the pitch check,
// the maker comment's trials and the catalogue's model of the assigned
// ring. The beam's section slots are filled.
LinkRowStudy Study_LinkRow(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                           const LinkTrialStudy &trial);
// One data row of 79 (VER 1.0) or 83 fields: the opening studied, then
// written by Make_LinkRowView.
QStringList Set_LinkCsvData(const clsVELKORData &store, double ver, const FloorRecord &floor, const GirderRecord &girder,
                            const SleeveRecord &sleeve, const LinkTrialStudy &trial);

// The records of the file: header, VER, ABSOL, titles, the rows of the
// beams in list order, END. The rows are written from a copy of the project
// with the study choices of the beams taken (StudiedCopy), so that each
// opening goes out with the model and verdict the window and the reports
// give it; the project is not touched.
QVector<QStringList> Make_LinkCsvRecords(const clsVELKORData &store, double ver, const IdList &girderIds);
// Every field quoted with quotes doubled, CR LF after every line.
QStringList Make_LinkCsvLines(const QVector<QStringList> &records);
// Writes the file (an empty path: "CSVエクスポートテスト.csv" in the writable
// folder) through a temporary file. False, the previous file whole, when it
// could not be written; writtenPath holds the path used.
bool Write_LinkCsvFile(const clsVELKORData &store, double ver, const IdList &girderIds, const QString &path,
                       QString &writtenPath);

} // namespace modPrint
