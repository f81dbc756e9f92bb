#pragma once

#include "model/records/SectionRecord.h"

#include "core/Variant.h"

#include <QString>

#include <cstdint>

// Steel strength, web rank and squash load of the H sections the engine
// checks. Other subsystems (beam list, panels, reports) call these too, so the
// interfaces are fixed.
namespace modVelkorCalc {

// Material kind 1 to 6 of a grade code; F (N/mm²) goes to F: kind 1 235,
// 2 325, 3 355, 4 385, 5 440, 6 345. A code without a grade text is kind 5.
int Get_MaterialF(int code, double &F);

// Web rank 1 to 4 (FA to FD) by the width-thickness value (D - 2 tf) / tw,
// which goes to value (0 when tw is 0). A value of exactly 60 sqrt(235 / F)
// is rank 1. kind is not used.
std::uint8_t Get_WebRank(double D, double tw, double tf, double F, int kind, double &value);

// "FA" .. "FD" for ranks 1 .. 4.
QString Get_RankName(std::uint8_t rank);

// Squash load of a section in kN: (2 B tf Ff + (H - 2 tf) tw Fw) / 1000.
double Calc_Ny(const SectionRecord &section);

// Flange area (mm²) that carries the axial force N at the section's mean
// strength: |N| A / Ny, 0 when N or Ny is 0. N and Ny are converted to
// numbers by the safe conversions (Empty and Null as 0).
double Calc_AxialRatio(const SectionRecord &section, const core::Variant &N, const core::Variant &Ny);

} // namespace modVelkorCalc
