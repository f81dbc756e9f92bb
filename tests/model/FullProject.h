/*
 * Fills a clsVELKORData store with one populated project by going through its Add, Del, Get and
 * Edit calls, then its assist and NG setters. Each kept record is added, read back with its Get
 * call and edited with every field assigned, so the edit starts from the stored copy and keeps the
 * IDs the store gave out. The ASSERT_TRUE checks sit inside a void helper, so a failure ends only
 * the helper and leaves the store partly built. A caller must check HasFatalFailure before it
 * relies on the result.
 */
#pragma once

#include "model/VelkorData.h"

#include <gtest/gtest.h>

// Builds one floor, one beam and one opening with every saved field set to a
// value of its own, plus assist entities and an NG list. IDs are pushed past
// 1 by adding and deleting records, so that ID fields cannot pass for one
// another.
inline void buildFullProject(clsVELKORData &store)
{
    store.setPrpExamineSys(true);

    FloorRecord floor;
    store.Add_Floor(floor);
    // deletedFloor is read from the record handed to Add_Floor, not from a return value as floorId
    // is below.
    const qint32 deletedFloor = floor.FloorID;
    // Resetting the record keeps the first floor's ID and fields out of the second Add_Floor.
    floor = FloorRecord{};
    const qint32 floorId = store.Add_Floor(floor);
    // The delete comes only after the second add, so both floors existed together and floorId
    // differs from deletedFloor.
    store.Del_Floor(deletedFloor);

    GirderRecord girder;
    girder.FloorID = floorId;
    store.Add_Girder(girder);
    store.Add_Girder(girder);
    // The literals 1 and 2 stand for the IDs the two throwaway girders are expected to have
    // received. The kept girder's ID is taken from Add_GirderNo's return value.
    store.Del_Girder(1);
    store.Del_Girder(2);
    girder = GirderRecord{};
    girder.FloorID = floorId;
    const qint32 girderId = store.Add_GirderNo(girder, 77);

    SleeveRecord sleeve;
    sleeve.FloorID = floorId;
    sleeve.GirderID = girderId;
    for (int i = 0; i < 3; ++i) {
        // Each pass adds a copy, so sleeve still holds only its FloorID and GirderID when
        // Add_SleeveNo adds it after three added-and-deleted records.
        SleeveRecord s = sleeve;
        store.Del_Sleeve(store.Add_Sleeve(s));
    }
    const qint32 sleeveId = store.Add_SleeveNo(sleeve, 31, 32);

    // Editing starts from the stored copy, so FloorID and whatever else the store set on add stay
    // in what Edit_Floor receives.
    ASSERT_TRUE(store.Get_Floor(floorId, floor));
    // The text fields carry a comma, double quotes, a CR LF pair and Japanese text. The doubles
    // include 2/3, which has no finite decimal form, 1e16, which is above 2^53, and 1.5e-7. A
    // stored copy that loses characters or digits will therefore differ from this one.
    floor.FloorName = QStringLiteral("2FL,\"A\"");
    floor.FloorReserved = 5;
    floor.FloorLevel = 3.5;
    floor.FloorKeptValue1 = -0.25;
    floor.KeyPlanFlag = true;
    floor.KeyPlanOffsetX = 0.5;
    floor.KeyPlanOffsetY = 1e16;
    // The assist ID lists name 21 to 25, the same AssistID values given to the line, circles, arc
    // and text that setAssistEntities receives at the end.
    floor.AssistLineIDs = {21};
    floor.ProjectDate = QStringLiteral("25/01/31");
    floor.PersonInCharge = QStringLiteral("設計係員");
    floor.ProjectName = QStringLiteral("本社\r\nビル");
    floor.PrintFlag = 1;
    floor.StudyMode = 1;
    floor.PitchRatioS = 1.5;
    floor.HalfTributary = 1;
    floor.HoleRatioLimit = 2.0 / 3.0;
    floor.PitchRatioSRC = 3.0;
    floor.AssistTextIDs = {25};
    floor.CalcMode = 2;
    // Fifteen values cycling 1, 2, 3, 0, so a list shifted by one place has different contents.
    floor.RingGeneration = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    floor.KeptIDs = {7, 8};
    floor.WebWTRatioCheck = 0;
    floor.DepthCheck = 1;
    floor.PlasticZoneCheck = 0;
    floor.UltimateCheck = 1;
    floor.ShearFactor = 1.25;
    floor.UltimateFactor = 1.1;
    floor.UseTypeB = 0;
    floor.PitchDepthRatioS = 0.75;
    floor.PitchValueS = 450;
    floor.MaxHoleMainU = 2;
    floor.MaxHoleMainD = 3;
    floor.MaxHoleMainDia = 700;
    floor.MaxHoleSubU = 1;
    floor.MaxHoleSubD = 2;
    floor.MaxHoleSubDia = 650;
    floor.AssistCircleIDs = {22, 23};
    floor.AssistArcIDs = {24};
    floor.NGNoDisp = 1;
    floor.UseTypeS = 1;
    floor.UseTypeRS = 0;
    floor.PlasticZoneGiven = 1;
    floor.PlasticZone_D = 2;
    floor.PlasticZone_L0 = 0.1;
    floor.UseTypeBS = 1;
    floor.PlasticZoneValue = 1.5e-7;
    floor.VelkorSelectMode = 17;
    floor.NoRingCheck = 1;
    floor.NoRingMainU = 1;
    floor.NoRingMainD = 4;
    floor.NoRingMainDia = 100;
    floor.NoRingSubU = 1.5;
    floor.NoRingSubD = 5;
    floor.NoRingSubDia = 125;
    floor.CheckRatio = 0.95;
    floor.KataPinMode = 26;
    floor.DefFloorLoadMain = 10000;
    floor.DefFloorLoadSub = 8000;
    floor.DefUseCapacity = 1;
    floor.DefCapacityPct = 80;
    floor.DefUseDeflection = 0;
    floor.DefDeflection = 300;
    floor.DefDeflectionCant = 250;
    floor.DefUseMpLimit = 1;
    floor.RemarkListFlag = 1;
    floor.Remarks.StdRemarks = {{QStringLiteral("格子梁は1本で検討しています。"), 1},
                                {QStringLiteral("注\"記\""), 0}};
    // The list holds an empty entry ahead of a filled one, so an empty free remark has to keep its
    // place.
    floor.Remarks.FreeRemarks = {QString(), QStringLiteral("自由記述")};
    floor.NGAssignMode = 1;
    ASSERT_TRUE(store.Edit_Floor(floor, true));

    ASSERT_TRUE(store.Get_Girder(girderId, girder));
    girder.GirderMark = QStringLiteral("G10\"A\"");
    girder.BeamCode = 4;
    girder.GirderKeptLong = 1005;
    girder.Kind = 2;
    girder.Span = 7200.5;
    girder.OnePin = 1;
    girder.SupportCode = 4;
    girder.JointDistStart = 950;
    girder.JointDistEnd = 1050;
    girder.GirderReserved1 = 9;
    girder.GirderReservedText1 = QStringLiteral("unsaved");
    girder.GirderReservedText2 = QStringLiteral("unsaved");
    girder.GirderReserved2 = 9;
    girder.SectionCentre.IsSet = 1;
    girder.SectionCentre.H = 400;
    girder.GirderReserved3 = 9;
    // The plan line runs 7300.5 − 100 = 7200.5 along X, the same as Span, and from 200 to −200
    // across.
    girder.PlanLine = {{100, 200}, {7300.5, -200}};
    girder.KeptValues8 = {15.5, 16.5, 17.5, 18.5, 19.5, 20.5, 21.5, 22.5};
    girder.GirderReserved4 = 9;
    girder.GirderReserved5 = 9;
    girder.GridLines = QStringLiteral("X1Y1-X2Y1");
    girder.GirderReservedText3 = QStringLiteral("unsaved");
    girder.FloorLoad = 10000;
    girder.TributaryWidth = 3600.25;
    girder.GirderCheckValue = 0.125;
    girder.HalfTributary = 1;
    girder.GirderKeptValue1 = 40.5;
    girder.GirderKeptValue2 = 41.5;
    girder.OwnLevels = 1;
    girder.LevelStart = -50;
    girder.LevelEnd = -60;
    girder.LevelValue = -70;
    girder.Structure = 2;
    girder.WebGrade = QStringLiteral("490");
    girder.SizeKind = 2;
    girder.Size = QStringLiteral("400*200*8*13");
    girder.RCDepth = 850;
    girder.FlangeGrade = QStringLiteral("490345");
    girder.HasEnds = 1;
    girder.JointDistEndOwn = 1;
    girder.EndMemberStart = 1;
    girder.WebGradeStart = QStringLiteral("520");
    girder.FlangeGradeStart = QStringLiteral("590");
    girder.SizeKindStart = 3;
    girder.SizeStart = QStringLiteral("450*200*9*14");
    girder.RCDepthStart = 900;
    girder.EndMemberEnd = 1;
    girder.WebGradeEnd = QStringLiteral("550");
    girder.FlangeGradeEnd = QStringLiteral("400");
    girder.SizeKindEnd = 1;
    girder.SizeEnd = QStringLiteral("500*200*10*16");
    girder.RCDepthEnd = 950;
    girder.UseDirectW = 1;
    girder.DirectW = 15;
    girder.UseCapacityW = 0;
    girder.CapacityPct = 90;
    girder.UseDeflectionW = 1;
    girder.DeflectionRatio = 250;
    girder.UseFloorLoadW = 0;
    girder.LoadWidth = 7200;
    girder.UseMpLimit = 1;
    girder.PrintFlag = 0;
    girder.BeamAutoStress = 0;
    girder.GirderKeptFlag = 3;
    girder.Collapsed = 2;
    girder.KeptPairs = {{{1, 12.5}, {2, 13.5}, {5, 14.5}}};
    girder.GirderKeptText = QStringLiteral("300,350,");
    girder.HoleRatioLimit = 0.5;
    girder.MaxHoleMainU = 2;
    girder.MaxHoleMainD = 3;
    girder.MaxHoleMainDia = 700;
    girder.MaxHoleSubU = 1;
    girder.MaxHoleSubD = 2;
    girder.MaxHoleSubDia = 650;
    girder.PitchRatioS = 1.5;
    girder.PitchDepthRatioS = 0.25;
    girder.PitchValueS = 300;
    girder.GirderKeptLong2 = 1051;
    girder.GirderKeptValue3 = 52.5;
    girder.JointCheck = 1;
    girder.TaperStart = 1;
    girder.TaperEnd = 0;
    girder.AxialPL = 1;
    girder.AxialVQ = 1;
    girder.AxialForce = 123.4;
    // The entries become "L1", "L2" and so on up to kGirderLinkTexts, so no two are alike.
    for (int i = 0; i < kGirderLinkTexts; ++i)
        girder.LinkTexts[i] = QStringLiteral("L%1").arg(i + 1);
    girder.Overrides = {2, 1, 2.5, 0.15, 800, 1, 2, 1, 2, 1};
    ASSERT_TRUE(store.Edit_Girder(girder, true));

    ASSERT_TRUE(store.Get_Sleeve(sleeveId, sleeve));
    sleeve.Position = 1500;
    sleeve.Diameter = 250;
    sleeve.Level = 11.5;
    sleeve.Height = 200;
    sleeve.RingNo = 5;
    sleeve.RingSize = 250;
    sleeve.NGCode = 3;
    sleeve.NGRingType = 11;
    sleeve.RingMark = QStringLiteral("250A");
    sleeve.SleeveKeptFlag1 = 8;
    sleeve.SleeveKeptFlag2 = 9;
    sleeve.SleeveKeptFlag3 = 7;
    sleeve.RingLock = 1;
    sleeve.JointCheck = 1;
    // The two arrays share no value: for e = 0 the design stress is 10.5 and the manual stress
    // −1.5, and for e = 1 they are 20.5 and −2.5.
    for (int e = 0; e < kStressCount; ++e) {
        sleeve.DesignStress[e] = 10.0 * (e + 1) + 0.5;
        sleeve.ManualStress[e] = -(e + 1) - 0.5;
    }
    sleeve.SleeveKeptFlag4 = 4;
    sleeve.ShowFigOnNG = 1;
    sleeve.CandidateValue = 640.5;
    sleeve.SleeveKeptValue1 = 42.5;
    sleeve.SleeveKeptValue2 = 43.5;
    sleeve.NGNo = 9999;
    sleeve.NoPrint = 1;
    sleeve.NoteText1 = QStringLiteral("※3,5");
    sleeve.NoteText2 = QStringLiteral("1,2");
    sleeve.LinkTexts = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    sleeve.AutoStress = 0;
    sleeve.LinkText5 = QStringLiteral("e");
    sleeve.NGAssigned = 1;
    sleeve.ReferenceNote = QStringLiteral("unsaved");
    ASSERT_TRUE(store.Edit_Sleeve(sleeve, nullptr, true));

    AssistLineRecord line{floorId, 21, 0, -1000.5, 6000, 250};
    AssistCircleRecord c1{floorId, 22, 10, 20, 5};
    AssistCircleRecord c2{floorId, 23, -10, -20, 7.5};
    AssistArcRecord arc{floorId, 24, {1.5, 2.5, 3.5, 4.5, 5.5}};
    AssistTextRecord text;
    text.FloorID = floorId;
    text.AssistID = 25;
    text.DrawingRef = 3003;
    text.X = 100.5;
    text.Y = 200.5;
    text.TextValue1 = 1.5;
    text.TextValue2 = 2.5;
    text.TextValue3 = 3.25;
    text.TextValue4 = 4.5;
    text.TextStyle = 2;
    text.FontNo = 6;
    text.Text = QStringLiteral("通り芯");
    text.FontName = QStringLiteral("ＰＢベクトルフォント");
    store.setAssistEntities({line}, {c1, c2}, {arc}, {text}, 12);
    store.setNGInfo({{17, QStringLiteral("NG-17 理由")}}, 9);

    // number is dropped on each pass and the return value is never checked. Only what the five
    // Get_NG_CountNo calls leave in the store carries on.
    for (int i = 0; i < 5; ++i) {
        qint32 number = 0;
        store.Get_NG_CountNo(0, 1, number);
    }
}

