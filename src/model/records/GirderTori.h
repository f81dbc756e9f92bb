#pragma once

#include "model/records/GirderRecord.h"

namespace modDummy {

// The grid-line text by which beams sort in the grid-line order.
inline QString Get_GirderTori(const GirderRecord &girder)
{
    return girder.GridLines;
}

} // namespace modDummy
