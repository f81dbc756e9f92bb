#pragma once

#include "controls/DrawingSurface.h"
#include "model/records/GirderRecord.h"

#include <QString>

// The guide figure under the beam list: the beam with or without its end
// joints, supported at both ends or at one.
namespace beams {

enum class GuidePicture : quint8 {
    NoJoints,        // pic継手なし
    Joints,          // pic継手あり
    NoJointsOneEnd,  // pic継手なし1: pinned at one end, or a cantilever
    JointsOneEnd,    // pic継手あり1
};

GuidePicture ChooseGuidePicture(const GirderRecord &girder);
QString GuidePictureName(GuidePicture picture);
// Draws the picture over the whole surface (5930 x 2650 twips in the window).
void DrawGuidePicture(DiagramSurface &surface, GuidePicture picture);

} // namespace beams
