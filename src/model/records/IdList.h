#pragma once

#include <QVector>

// A list of record IDs (floor beams, beam openings, assist entities).
// Like every list and array of the model it is 0-based: element k of the
// data file and the screens is index k - 1, and the count is size().
using IdList = QVector<qint32>;
