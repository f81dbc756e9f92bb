#pragma once

#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"

#include <QString>
#include <QVector>

class clsVELKORData;

// The project's design conditions as the dialog shows them and as its OK
// takes them back, free of widgets.
namespace beams {

struct ConditionInputs
{
    QString PitchRatioS, PitchDepthRatioS, PitchValueS;
    bool PitchSRCGiven = false; // "任意", else "3.0d"
    QString PitchRatioSRC;
    QString MainU, MainD, MainDia, SubU, SubD, SubDia;
    bool WebWTRatio = false, Depth = false, PlasticZone = false, PlasticZoneGiven = false;
    QString PlasticZone_D, PlasticZone_L0, PlasticZoneValue;
    bool Ultimate = false;
    QString ShearFactor, UltimateFactor, CheckRatio; // "0.00"
    bool NGNoDisp = false, UseTypeS = false, UseTypeB = false, UseTypeRS = false, UseTypeBS = false;
    QVector<bool> Remarks;
    QString FreeText; // lines joined by CR LF
};

ConditionInputs LoadConditionInputs(const FloorRecord &first);

// The outcome of OK: the floor record to store, or the message of the first
// failed check with the name of its box.
struct ConditionsOutcome
{
    bool Accepted = false;
    QString Message;
    QString Focus;
    FloorRecord Floor;
};
ConditionsOutcome ApplyConditionInputs(const FloorRecord &first, const ConditionInputs &in, qint16 selectMode,
                                       qint16 kataPinMode);

// Floor record 1 stored and its pitch, tributary and maximum-opening values
// copied into every beam of the project.
void StoreConditions(clsVELKORData &store, const FloorRecord &first);

// A per-beam choice over the project's setting: 0 the project's, 1 off,
// anything else on.
bool EffectiveSetting(quint8 choice, quint8 projectSetting);

// "0.25Ny=150kN": the limit of a squash load; "0.25Ny": the share of N in
// Ny, empty when Ny is 0.
QString AxialLimitText(double ny);
QString AxialRatioText(double n, double ny);

} // namespace beams
