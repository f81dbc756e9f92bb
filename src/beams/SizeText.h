#pragma once

#include <QString>
#include <QStringList>

// The size text of an H section: depth, width, web and flange thickness in
// mm joined by "*" ("400*200*8*13").
namespace beams {

// Four numbers in their plain text form; a missing part is 0, parts after
// the fourth are dropped: "400*200*9" gives "400*200*9*0".
QString NormalizeSizeText(const QString &text);

// The list index that best matches a typed size: all four dimensions (whole
// millimetres) equal, else the first three, else depth and width, else the
// depth; failing all, 0. An empty list gives -1.
int FindSizeIndex(const QStringList &items, const QString &text);

} // namespace beams
