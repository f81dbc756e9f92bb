/*
 * Passes floor 1's project settings to other floors and to beams, each function copying a
 * different extent. WithProjectSettingsOf builds a whole new record from floor 1 and puts back the
 * floor's own fields. The two Copy functions write only a fixed block into an existing floor or
 * beam and leave every other field as it was.
 */
#include "model/records/FloorSettings.h"

#include "model/records/GirderRecord.h"

FloorRecord WithProjectSettingsOf(const FloorRecord &first, const FloorRecord &own)
{
    // Because the copy starts from first, any field added to FloorRecord comes from floor 1 unless
    // it is also restored from own below.
    FloorRecord f = first;
    f.FloorID = own.FloorID;
    f.FloorName = own.FloorName;
    f.DrawingFile = own.DrawingFile;
    f.FloorReserved = own.FloorReserved;
    f.FloorLevel = own.FloorLevel;
    f.FloorKeptValue1 = own.FloorKeptValue1;
    f.KeyPlanFlag = own.KeyPlanFlag;
    f.KeyPlanOffsetX = own.KeyPlanOffsetX;
    f.KeyPlanOffsetY = own.KeyPlanOffsetY;
    f.PrintFlag = own.PrintFlag;
    f.StudyMode = own.StudyMode;
    f.CalcMode = own.CalcMode;
    f.OrderNo = own.OrderNo;
    f.GirderIDs = own.GirderIDs;
    f.AssistLineIDs = own.AssistLineIDs;
    f.AssistCircleIDs = own.AssistCircleIDs;
    f.AssistArcIDs = own.AssistArcIDs;
    f.AssistTextIDs = own.AssistTextIDs;
    f.KeptIDs = own.KeptIDs;
    f.NGAssignMode = own.NGAssignMode;
    return f;
}

// Unlike WithProjectSettingsOf, this leaves f's PitchRatioSRC, check flags, ring slots, remarks
// and default loads untouched.
void CopyEditedProjectSettings(const FloorRecord &first, FloorRecord &f)
{
    f.ProjectDate = first.ProjectDate;
    f.PersonInCharge = first.PersonInCharge;
    f.ProjectName = first.ProjectName;
    f.PitchRatioS = first.PitchRatioS;
    f.PitchDepthRatioS = first.PitchDepthRatioS;
    f.PitchValueS = first.PitchValueS;
    f.HalfTributary = first.HalfTributary;
    f.HoleRatioLimit = first.HoleRatioLimit;
    f.MaxHoleMainU = first.MaxHoleMainU;
    f.MaxHoleMainD = first.MaxHoleMainD;
    f.MaxHoleMainDia = first.MaxHoleMainDia;
    f.MaxHoleSubU = first.MaxHoleSubU;
    f.MaxHoleSubD = first.MaxHoleSubD;
    f.MaxHoleSubDia = first.MaxHoleSubDia;
}

// Copies the same design values as CopyEditedProjectSettings except the project name, date and
// person in charge, which GirderRecord does not have.
void CopyDesignConditions(const FloorRecord &first, GirderRecord &g)
{
    g.HalfTributary = first.HalfTributary;
    g.HoleRatioLimit = first.HoleRatioLimit;
    g.MaxHoleMainU = first.MaxHoleMainU;
    g.MaxHoleMainD = first.MaxHoleMainD;
    g.MaxHoleMainDia = first.MaxHoleMainDia;
    g.MaxHoleSubU = first.MaxHoleSubU;
    g.MaxHoleSubD = first.MaxHoleSubD;
    g.MaxHoleSubDia = first.MaxHoleSubDia;
    g.PitchRatioS = first.PitchRatioS;
    g.PitchDepthRatioS = first.PitchDepthRatioS;
    g.PitchValueS = first.PitchValueS;
}
