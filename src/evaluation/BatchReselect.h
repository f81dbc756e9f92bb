#pragma once

#include <QString>
#include <QVector>

class clsVELKORData;

// Every opening of the project evaluated again under the design conditions in
// force, each unlocked one with computed stresses storing its first passing
// ring, or its NG code with the note lists.
namespace modDummy {

void ReSelect_AllRing(clsVELKORData &store);

// prefix, "※" and the first count numbers joined by ","; "" for count 0.
QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix);

} // namespace modDummy
