#pragma once

#include <QString>
#include <QVector>

class clsVELKORData;
namespace state {
class Progress;
}

// Every opening of the project evaluated again under the design conditions in
// force, each unlocked one with computed stresses storing its first passing
// ring, or its NG code with the note lists.
namespace modDummy {

// The beams' openings are evaluated on threads threads (0: one per core;
// see BeamPass.h): the project ends the same with any number.
void ReSelect_AllRing(clsVELKORData &store, state::Progress *progress = nullptr, int threads = 0);

// prefix, "※" and the first count numbers joined by ","; "" for count 0.
QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix);
// The same with the mark as asked: "" for count 0, else prefix, "※" when
// marked, and the first count numbers joined by ",". The study display and
// the migration store the list unmarked ("3,5").
QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix, bool mark);

} // namespace modDummy
