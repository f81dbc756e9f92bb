#pragma once

#include "engine/SleeveCalcInput.h"
#include "engine/SleeveJudgement.h"

#include <functional>

// How far an opening that fails by its position would have to move along the
// beam to be accepted with a given ring candidate.
namespace modVelkorCalc {

// A fresh check of the opening at another position (a copy of the input
// with its Position changed), remedies off.
using FreshCheck = std::function<SleeveJudgement(const SleeveCalcInput &moved)>;

// From the candidate's allowed range (candidate from 1 in candidates): the
// nearest allowed position from the governing end, the joint zones (where a
// fresh check just outside the zone may decide), then a signed move in whole
// millimetres (positive towards the finish end) with the ring model it
// applies to. found, move and model are left as they came when no move is
// proposed; a range "-" (no allowed position) proposes none.
void Make_MoveProposal(const SleeveCalcInput &input, const QVector<SleeveCandidate> &candidates, quint8 code,
                       int candidate, bool &found, double &move, QString &model, const FreshCheck &fresh);

} // namespace modVelkorCalc
