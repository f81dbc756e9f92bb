#pragma once

#include <QImage>

// The drawn figures among the guide's formula pictures: stress diagrams of
// the support cases and the section and elevation drawings.
namespace modPrint::drawings {

// How a beam is held, for its moment and shear diagrams.
enum class Support { Simple, Cantilever, Fixed, FixedPin };
// The loading of the diagrams: long-term (with the opening's position
// named), short-term and ultimate (with the end shear case, and for the
// ultimate state the distance X1).
enum class Loading { Long, Short, ShortReverse, Ultimate };

QImage StressDiagrams(int width, int height, Support support, Loading loading);

enum class Draft {
    RingFirstGeneration, // front view and section with d, d1, d2, d3, bs, bsf, h1
    RingAB,              // section of the early welded ring
    RingSection,         // section of a later ring with its diameters
    RingSecondLine,      // section of a second-line ring
    SPStick,             // the SP stick with its lengths and height
    BeamSection,         // beam section with ring and SP stick
    BeamSectionPlain,    // beam section with ring
    BeamSectionSecondLine,
    ElevationBothEnds,   // beam between two columns
    ElevationCantilever,
};

QImage DraftDrawing(int width, int height, Draft draft);

} // namespace modPrint::drawings
