/*
 * Draws the pages ahead of a study's calculations, plus the appendix pictures.
 * Chk_SpecialConditions compares the beams to print with the first floor's defaults, and its flags
 * decide which red notes Print_ConditionPage adds. Print_StudyOverviewPages picks overview
 * pictures by database format and edition flags, gives each page its setup before NewPage, and
 * sets up the last one itself. Get_AppendixVariant picks which of four pictures each appendix
 * drawer uses.
 */
#include "print/FrontMatter.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

#include <algorithm>

namespace modPrint {

namespace {

using core::q;

QString num(double v)
{
    return core::NumberText(v);
}

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A beam's own choice (0 the project's, 1 off, 2 on) against the project flag.
bool choiceDiffers(quint8 choice, quint8 projectFlag)
{
    // Choice 1 differs only when the project flag is 1, choice 2 only when it is not 1, and choice
    // 0 never differs. For example, choice 2 against flag 0 is true, and choice 1 against flag 0
    // is false.
    return (choice == 1 && projectFlag == 1) || (choice == 2 && projectFlag != 1);
}

void textAt(print::ReportContext &c, double x, double y, const QString &text)
{
    print::Print_TextAt(c, x, y, text);
}

void boldAt(print::ReportContext &c, double x, double y, const QString &text)
{
    // Bold is switched off again right after, so the text that follows is regular.
    c.Printer->setFontBold(true);
    textAt(c, x, y, text);
    c.Printer->setFontBold(false);
}

void noteAt(print::ReportContext &c, double y, const QColor &colour = kRed)
{
    // The colour returns to black afterwards, not to whatever it was before the call.
    c.Printer->setTextColor(colour);
    textAt(c, 1000, y, q("※上記以外に個別指定があります。特記事項をご参照ください。"));
    c.Printer->setTextColor(Qt::black);
}

void picturePage(print::ReportContext &c, const char *name, double height)
{
    // Every overview picture takes the same frame at (500, 500), 11160 wide; only the height
    // varies.
    print::DrawReportPicture(*c.Printer, q(name), 500, 500, 11160, height);
}

void pageSetup(print::ReportContext &c, bool linkFlag, const FloorRecord &first, const PrintSetting &setting)
{
    print::Set_PageHeaderFooter(c, linkFlag, QString(), first, setting, 800, false);
}

// Picture heights in page units; Print_StudyOverviewPages chooses which picture takes which.
constexpr double kOlderHeight = 15790.5;
constexpr double kNewerHeight = 15439.6;

} // namespace

SpecialConditions Chk_SpecialConditions(const clsVELKORData &store, const IdList &girderIds, const FloorRecord &f)
{
    SpecialConditions s;
    // Beams that fail to load are skipped. An empty list leaves every flag false and FloorLoadUsed
    // at 0.
    for (const qint32 id : girderIds) {
        GirderRecord g;
        if (!store.Get_Girder(id, g))
            continue;
        // Once a beam sets FloorLoadUsed to 1, later beams never clear it.
        if (g.UseDirectW != 1 && g.UseFloorLoadW == 1)
            s.FloorLoadUsed = 1;
        // The load comparison stops being made once one beam differs.
        if (!s.LoadsDiffer) {
            // Kind 1 is compared with the sub-beam floor load and other kinds with the main one.
            // Kind 2 is compared with the cantilever deflection, and only kind 0 with the Mp
            // limit.
            const double floorLoad = g.Kind == 1 ? f.DefFloorLoadSub : f.DefFloorLoadMain;
            const double deflection = g.Kind == 2 ? f.DefDeflectionCant : f.DefDeflection;
            s.LoadsDiffer = g.FloorLoad != floorLoad || g.CapacityPct != f.DefCapacityPct
                            || g.DeflectionRatio != deflection || (g.Kind == 0 && g.UseMpLimit != f.DefUseMpLimit);
        }
        // The three override checks run for every loaded beam, unlike the load comparison.
        if (choiceDiffers(g.Overrides.OvrPlasticZone, f.PlasticZoneCheck))
            s.PlasticZoneDiffers = true;
        if (choiceDiffers(g.Overrides.OvrUltimateCheck, f.UltimateCheck))
            s.UltimateDiffers = true;
        if (choiceDiffers(g.Overrides.OvrUseTypeS, f.UseTypeS) || choiceDiffers(g.Overrides.OvrUseTypeB, f.UseTypeB)
            || choiceDiffers(g.Overrides.OvrUseTypeRS, f.UseTypeRS))
            s.TypesDiffer = true;
    }
    return s;
}

void Draw_CheckItem(print::ReportContext &c, quint8 ticked, double x, double y, const QString &text, bool white)
{
    // Only a value of exactly 1 draws the ticked box; any other value draws the empty one.
    const char *name = white ? (ticked == 1 ? "picCheck_ON_White" : "picCheck_OFF_White")
                             : (ticked == 1 ? "picCheck_ON" : "picCheck_OFF");
    print::DrawReportPicture(*c.Printer, q(name), x, y);
    textAt(c, x + 300, y, text);
}

void Print_ConditionPage(print::ReportContext &c, const FloorRecord &f, const SpecialConditions &special)
{
    textAt(c, 900, 750, q("検討条件"));
    // Type3 takes precedence over Type4, and neither flag gives the plain cover.
    const char *cover = gblnType3Mode ? "pic表紙_14" : (gblnType4Mode ? "pic表紙_サルドーラ" : "pic表紙");
    print::DrawReportPicture(*c.Printer, q(cover), 1000, 1050, 9760, 1150);
    textAt(c, 1000, 2450, q("本物件における検討条件一覧 (一般部)"));
    boldAt(c, 1000, 2850, q("最大孔径"));
    textAt(c, 1000, 3050,
           q("　大梁　孔径比(d/D) ") + num(f.MaxHoleMainU) + q("/") + num(f.MaxHoleMainD) + q("　かつ　孔径")
               + num(f.MaxHoleMainDia) + q("φ　以下"));
    textAt(c, 1000, 3250,
           q("　小梁　孔径比(d/D) ") + num(f.MaxHoleSubU) + q("/") + num(f.MaxHoleSubD) + q("　かつ　孔径")
               + num(f.MaxHoleSubDia) + q("φ　以下"));
    textAt(c, 1000, 3450, q("　(d：貫通孔径　:D：梁せい)"));
    boldAt(c, 1000, 3850, q("隣接する孔の最小ピッチ"));
    textAt(c, 1000, 4050, q("S造の場合"));
    textAt(c, 6500, 4050, q("SRC造の場合"));
    textAt(c, 1000, 4250,
           q("　") + num(f.PitchRatioS) + q("d/") + num(f.PitchDepthRatioS) + q("D/") + num(f.PitchValueS)
               + q("mm　のうち最も大きいもの"));
    textAt(c, 6500, 4250, q("　") + num(f.PitchRatioSRC) + q("d"));
    textAt(c, 1000, 4450, q("　　(d：貫通孔径　:D：梁せい)"));
    boldAt(c, 1000, 4850, q("等分布荷重算出は下記のうち最も小さい荷重とする"));
    Draw_CheckItem(c, special.FloorLoadUsed, 1200, 5050, q("床荷重"));
    textAt(c, 2300, 5050, q("大梁 ") + num(f.DefFloorLoadMain) + q("N / ㎡ と荷重負担幅から算出した荷重"));
    textAt(c, 2300, 5250, q("小梁 ") + num(f.DefFloorLoadSub) + q("N / ㎡"));
    Draw_CheckItem(c, f.DefUseCapacity, 1200, 5450,
                   q("梁端部(小梁の曲げは中央部)が無孔梁の長期許容耐力の") + num(f.DefCapacityPct) + q("％となる荷重"));
    Draw_CheckItem(c, f.DefUseDeflection, 1200, 5650,
                   q("梁のたわみが大梁・小梁で1/") + num(f.DefDeflection) + q("、片持梁で1/") + num(f.DefDeflectionCant)
                       + q("となる荷重"));
    Draw_CheckItem(c, f.DefUseMpLimit, 1200, 5850, q("終局時に塑性化領域の範囲を超えてMpが発生しない荷重(大梁のみ)"));
    // This red note sits just under the four load criteria.
    if (special.LoadsDiffer)
        noteAt(c, 6050);
    Draw_CheckItem(c, f.PlasticZoneCheck, 1000, 6650, q("塑性化領域を考慮する"));
    textAt(c, 1200, 6850, q("塑性化領域の範囲"));
    double fy = 7050;
    // A given zone needs one line at 7050. The default zone text takes two lines and moves fy to
    // 7250, which shifts every item below it 200 lower.
    if (f.PlasticZoneGiven == 1) {
        textAt(c, 1300, 7050,
               num(f.PlasticZone_D) + q("D/") + num(f.PlasticZone_L0) + q("Lo/") + num(f.PlasticZoneValue)
                   + q("mm　のうち最も大きいもの　(D：梁せい　Lo：はり内法長さ)"));
    } else {
        textAt(c, 1300, 7050, q("2D/0.1Lo　のうち最も大きいもの　(D：梁せい　Lo：はり内法長さ)"));
        textAt(c, 1300, 7250, q("ただし、シアスパン比が6以下の場合、1D/0.1Lo　のうち最も大きいもの"));
        fy = 7250;
    }
    if (special.PlasticZoneDiffers)
        noteAt(c, fy + 200);
    Draw_CheckItem(c, f.WebWTRatioCheck, 1000, fy + 600, q("塑性化領域に設置する場合の部材種別制限あり(FA,FBのみ適用可能)"));
    Draw_CheckItem(c, f.UltimateCheck, 1000, fy + 1000, q("終局応力を考慮する"));
    if (special.UltimateDiffers)
        noteAt(c, fy + 1200);

    double d = fy + 1200;
    // A ratio of 1 or 0 counts as not given and adds no item.
    const bool ratioGiven = f.CheckRatio != 1.0 && f.CheckRatio != 0;
    // The factor block appears only when some factor is not 1 or a ratio is given. Otherwise d
    // stays at fy + 1200, the line of the ultimate note.
    if (f.ShearFactor != 1.0 || f.UltimateFactor != 1.0 || ratioGiven) {
        d = fy + 1600;
        boldAt(c, 1000, d, q("応力割り増し／耐力低減"));
        if (f.ShearFactor != 1.0) {
            // Each shown factor adds 200. For example, with fy 7050 and only a shear factor of
            // 1.2, the heading lands at 8650 and the item at 8850.
            d += 200;
            Draw_CheckItem(c, 1, 1000, d, q("せん断応力の割り増し") + q(" ") + num(f.ShearFactor));
        }
        if (f.UltimateFactor != 1.0) {
            d += 200;
            Draw_CheckItem(c, 1, 1000, d, q("終局応力の割り増し") + q(" ") + num(f.UltimateFactor));
        }
        if (ratioGiven) {
            d += 200;
            Draw_CheckItem(c, 1, 1000, d,
                           q("安全率") + q(" ") + Format_SafetyFactor(f.CheckRatio) + q(" (実際には耐力を低減しています)"));
        }
    }

    // The type block keeps its place on the page without showing.
    c.Printer->setTextColor(kWhite);
    textAt(c, 1000, d + 400, q("適用型式タイプ"));
    Draw_CheckItem(c, f.UseTypeS, 1000, d + 600, q("Sタイプ"), true);
    Draw_CheckItem(c, f.UseTypeB, 1000, d + 800, q("Bタイプ"), true);
    Draw_CheckItem(c, f.UseTypeRS, 1000, d + 1000, q("R + Sタイプ"), true);
    if (special.TypesDiffer)
        noteAt(c, d + 1200, kWhite);
    c.Printer->setTextColor(Qt::black);

    QStringList remarks;
    // Only ticked standard remarks and non-empty free remarks are kept, standard remarks first.
    for (const StdRemark &r : f.Remarks.StdRemarks) {
        if (r.Tick == 1)
            remarks << r.Text;
    }
    for (const QString &line : f.Remarks.FreeRemarks) {
        if (!line.isEmpty())
            remarks << line;
    }
    // Remarks print only when RemarkListFlag is 1 and at least one remark remains. The heading
    // goes at d + 1600, the first remark at d + 2000, and each next remark 200 lower.
    if (f.RemarkListFlag == 1 && !remarks.isEmpty()) {
        c.Printer->setTextColor(kRed);
        textAt(c, 1000, d + 1600, q("【特記事項】"));
        c.Printer->setTextColor(Qt::black);
        d += 1800;
        for (const QString &r : remarks) {
            d += 200;
            textAt(c, 1000, d, q("・") + r);
        }
    }
}

bool Chk_RTypeRingUsed(const SleeveRecord &sleeve)
{
    return sleeve.RingNo == 9;
}

bool Chk_RTypeRingUsed(const QVector<SleeveRecord> &sleeves)
{
    // An empty list gives false.
    return std::any_of(sleeves.begin(), sleeves.end(), [](const SleeveRecord &s) { return Chk_RTypeRingUsed(s); });
}

void Draw_SecondLineOverview(print::ReportContext &c, bool rTypeUsed, const FloorRecord &f, const QRectF &box,
                             bool linkFlag, const PrintSetting &setting)
{
    // An R ring, or any of the four type flags equal to 1, picks the picture pair whose names
    // carry the longer suffix; otherwise the other pair is used.
    const bool withRing = rTypeUsed || f.UseTypeS == 1 || f.UseTypeRS == 1 || f.UseTypeB == 1 || f.UseTypeBS == 1;
    const QString first = withRing ? q("pic検討概要_20231114_01_サルドーラベルコール_318パーセント拡大")
                                   : q("pic検討概要_20231114_01_サルドーラ_318パーセント拡大");
    const QString second = withRing ? q("pic検討概要_20231114_02_サルドーラベルコール_318パーセント拡大")
                                    : q("pic検討概要_20231114_02_サルドーラ_318パーセント拡大");
    print::DrawReportPicture(*c.Printer, first, box.x(), box.y(), box.width(), box.height());
    // The first page gets its setup before NewPage opens the second.
    pageSetup(c, linkFlag, f, setting);
    c.Printer->NewPage();
    print::DrawReportPicture(*c.Printer, second, box.x(), box.y(), box.width(), box.height());
    // Every page gets exactly one page setup: the second overview page has
    // its own, so its footer and the page numbers after it are right.
    pageSetup(c, linkFlag, f, setting);
}

void Print_SecondLineOverview(print::ReportContext &c, const clsVELKORData &store, bool onlyPrintable,
                              const IdList &girderIds, const FloorRecord &f, const QRectF &box, bool linkFlag,
                              const PrintSetting &setting)
{
    // Whether an opening to print has an R ring: the first found tells.
    bool rTypeUsed = false;
    // The scan ends at the first beam with a matching opening; beams that fail to load are
    // skipped.
    for (qsizetype i = 0; i < girderIds.size() && !rTypeUsed; ++i) {
        GirderRecord g;
        if (!store.Get_Girder(girderIds[i], g))
            continue;
        const QVector<SleeveRecord> sleeves = store.Get_SleevesOf(g);
        rTypeUsed = std::any_of(sleeves.begin(), sleeves.end(), [&](const SleeveRecord &s) {
            // With onlyPrintable, openings whose NoPrint is not 0 are ignored.
            return (!onlyPrintable || s.NoPrint == 0) && Chk_RTypeRingUsed(s);
        });
    }
    Draw_SecondLineOverview(c, rTypeUsed, f, box, linkFlag, setting);
}

void Print_SecondLineOverviewHole(print::ReportContext &c, const SleeveRecord &sleeve, const FloorRecord &f,
                                  const QRectF &box, bool linkFlag, const PrintSetting &setting)
{
    // Only this one opening decides which picture pair is drawn.
    Draw_SecondLineOverview(c, Chk_RTypeRingUsed(sleeve), f, box, linkFlag, setting);
}

void Print_StudyOverviewPages(print::ReportContext &c, const clsVELKORData &store, bool onlyPrintable,
                              const IdList &girderIds, const FloorRecord &f, bool linkFlag, const PrintSetting &setting)
{
    // Format 2 gives one older overview picture and format 1 picks by edition. Any other format
    // draws no overview, but the current page still gets its setup at the end.
    if (gintDBFormat == 2) {
        picturePage(c, "pic検討概要", kOlderHeight);
    } else if (gintDBFormat == 1) {
        // The conditions are computed before the branch, even for branches that never print the
        // condition page.
        const SpecialConditions special = Chk_SpecialConditions(store, girderIds, f);
        // Within Type3, a select mode below 17 gives the oldest single picture, and otherwise a
        // KataPinMode below 26 gives the newer single picture. Anything else gives two pictures
        // and the condition page, three pages in all.
        if (gblnType3Mode && gintVelkorSelectMode < 17) {
            picturePage(c, "pic検討概要_14", kOlderHeight);
        } else if (gblnType3Mode && f.KataPinMode < 26) {
            picturePage(c, "pic検討概要_20170915", kNewerHeight);
        } else if (gblnType3Mode) {
            picturePage(c, "pic検討概要_20231114_ベルコール_318パーセント拡大", kNewerHeight);
            pageSetup(c, linkFlag, f, setting);
            c.Printer->NewPage();
            picturePage(c, "pic検討概要_20231114_02_ベルコール_318パーセント拡大", kNewerHeight);
            pageSetup(c, linkFlag, f, setting);
            c.Printer->NewPage();
            Print_ConditionPage(c, f, special);
        } else if (gblnType4Mode) {
            // Both overview pages get their setups inside; the condition page follows on a new
            // page.
            Print_SecondLineOverview(c, store, onlyPrintable, girderIds, f, QRectF(500, 500, 11160, 15440), linkFlag,
                                     setting);
            c.Printer->NewPage();
            Print_ConditionPage(c, f, special);
        } else {
            picturePage(c, "pic検討概要_13", kOlderHeight);
        }
    }
    // This sets up the last page opened here, either the single picture or the condition page,
    // which Print_ConditionPage leaves to its caller.
    pageSetup(c, linkFlag, f, setting);
}

quint8 Get_AppendixVariant(const FloorRecord &f)
{
    // Outside Type3 and Type4 the variant is 0, whatever the floor holds.
    if (!gblnType3Mode && !gblnType4Mode)
        return 0;
    // The pitch is standard at ratio 1.5 with depth ratio and value 0. The zone is standard with
    // the zone check at 1 and no given zone. For example, pitch 2.0 with a standard zone gives 1,
    // and both non-standard give 3.
    const bool standardPitch = f.PitchRatioS == 1.5 && f.PitchDepthRatioS == 0 && f.PitchValueS == 0;
    const bool standardZone = f.PlasticZoneCheck == 1 && f.PlasticZoneGiven != 1;
    return quint8((standardPitch ? 0 : 1) + (standardZone ? 0 : 2));
}

void Draw_S造別紙3(print::ReportContext &c, int variant, double x, double y, double width, double height)
{
    // Any variant other than 0, 1 or 2 draws the same picture as 3.
    const char *name = variant == 0   ? "picS造別紙3_20170915"
                       : variant == 1 ? "picS造別紙3_20230522_01"
                       : variant == 2 ? "picS造別紙3_20230522_02"
                                      : "picS造別紙3_20230522_12";
    print::DrawReportPicture(*c.Printer, q(name), x, y, width, height);
}

void Draw_ZNT適用範囲(print::ReportContext &c, int variant, double x, double y, double width, double height)
{
    // Chosen by the same variant scheme; values outside 0 to 2 fall to the last picture.
    const char *name = variant == 0   ? "picZNT適用範囲_色有文字有_20201229"
                       : variant == 1 ? "picZNT適用範囲_色有文字有_20230522_01"
                       : variant == 2 ? "picZNT適用範囲_色有文字有_20230522_02"
                                      : "picZNT適用範囲_色有文字有_20230522_12";
    print::DrawReportPicture(*c.Printer, q(name), x, y, width, height);
}

} // namespace modPrint
