#pragma once

#include <QtGlobal>

// Results of clsVELKORData::Read_DataFile. Only kDataFileRead leaves a
// project in the store; after any other result the store is empty.
namespace model {

inline constexpr qint32 kDataFileRead = 0;
// The first line does not name the product: no project data file, or one of
// a version too old to read.
inline constexpr qint32 kDataFileNotAProject = -1;
// Nothing at the path.
inline constexpr qint32 kDataFileMissing = 1;
// The file could not be read whole: it ends before the values its counts and
// version call for, or holds a value of the wrong kind where a record must
// go on. Taking what was there could let a later save replace the good copy
// of the project with a part of it.
inline constexpr qint32 kDataFileDamaged = 2;

} // namespace model
