#pragma once

#include <QtGlobal>

// H-section data of one part of a beam, filled from the section tables
// whenever needed; working data, never saved.
struct SectionRecord
{
    qint32 IsSet = 0;   // 1 once filled
    qint16 BuiltUp = 0; // 1 built-up H, 0 rolled H
    double H = 0;
    double B = 0;
    double Tw = 0;
    double Tf = 0;
    qint32 FlangeCode = 0; // grade codes stay apart: the squash load needs both
    qint32 WebCode = 0;
    double R = 0;

    friend bool operator==(const SectionRecord &, const SectionRecord &) = default;
};
