#pragma once

#include <QString>

// The smallest centre distance at which a second ring model may stand next to
// a first one: the larger of the factor pitch k x mean diameter and the pitch
// that keeps the required clear distance between the two rings' outer sizes.
// A display value; the pitch check itself belongs to the hole check.
namespace catalog {

// The project's pitch factors (floor 1): S造 and SRC造.
struct PitchFactors
{
    double ratioS = 0;
    double ratioSRC = 0;
};

// The pitch in mm rounded to 3 decimals as text, by the catalogue in force
// (gclsVelkor, edition gintVelkorSelectMode); empty when either mark is not a
// model of the catalogue. structure 2 is SRC造, anything else S造.
QString minPitchText(const QString &mark1, const QString &mark2, int structure, const PitchFactors &factors);

} // namespace catalog
