#pragma once

#include "core/Geometry.h"

#include <QString>

// The drawing target of the store's drawing-tool mode. This system never
// draws: every operation does nothing and gives zero. The store's deletions
// use the presence of a target only to decide whether a beam's openings go
// with it.
class zKVF5
{
public:
    qint32 GetLayer(const QString &) const { return 0; }
    qint32 AddLayer(const QString &) const { return 0; }
    qint32 AddEntity(qint32 /*layer*/) const { return 0; }
    qint32 DelEntity(qint32 /*layer*/, qint32 /*id*/) const { return 0; }
    qint32 GetFontNo(const QString &) const { return 0; }
    double prpScale() const { return 0.0; }
    Point2D GetPoint() const { return {}; }
};
