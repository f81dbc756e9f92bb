#pragma once

#include "catalog/RingRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SectionRecord.h"

#include <QString>

// Whether a ring model fits the beam section at an opening (web thickness in
// its range, clear of the flanges, section proportions), for the judgement
// display and the individual report; and two small accessors of the store.
namespace modDummy {

// H / B at most 8; for an SRC beam (src 1) with an RC depth, H / Drc at least 0.37.
bool Chk_SectionRatio(const SectionRecord &section, quint8 src, double drc);

// The web thickness within the ring's range, the ring and its fittings clear
// of the flanges, then the section proportions (not for types 1 to 4).
bool Chk_RingFitsSection(const SectionRecord &section, quint8 src, double drc, const RingRecord &ring);

// The beam's grid-line text, by which the beams of a floor sort.
QString Get_GirderTori(const GirderRecord &girder);

// Always 0.
double Get_ZeroValue(double ignored = 0);

} // namespace modDummy
