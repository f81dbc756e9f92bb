/*
 * Checks Collect_RingQuantities against a small store: counts per printed floor and per beam kind,
 * the gathering of NG openings, and the rows given back in collect mode. It also prints the full
 * quantity report, both standalone and inside a document that goes on. SetUp installs the engine
 * state and the 150S and 200S rings, makes new data, and edits floor 1's first beam and opening.
 * It then copies them to a 2F floor placed first in order. TearDown clears the engine state.
 */
#include "core/Text.h"
#include "reports/quantity/QuantityReport.h"
#include "reports/quantity/RingQuantities.h"

#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "support/EngineState.h"
#include "print/PageRender.h"
#include "state/Globals.h"
#include "support/GuiApp.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Two floors, the second shown first in the tabs; a beam per floor with
// openings of 150 mm; a catalogue of 150S and 200S rings.
class Quantities : public ::testing::Test
{
protected:
    // The rings are installed with UseRings before Make_NewData. Each copy has its ID zeroed and
    // its ID lists cleared before it is added, and the IDs returned from adding are kept. Floor 1
    // gets order 2 and 2F order 1, so 2F comes first.
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        rings = {testsupport::Ring("150S", 3, 150, 60, 9, 9, 250), testsupport::Ring("200S", 3, 200, 60, 9, 9, 300)};
        testsupport::UseRings(rings);
        modDummy::Make_NewData(store);
        store.Get_Floor(1, floor1, true);
        store.Get_Girder(floor1.GirderIDs.front(), beam1);
        beam1.Span = 9000;
        beam1.Kind = 0;
        store.Edit_Girder(beam1, false);
        store.Get_Sleeve(beam1.SleeveIDs.front(), first);
        first.Diameter = 150;
        first.Position = 2000;
        ring(first);
        store.Edit_Sleeve(first, nullptr, false);
        FloorRecord f2 = floor1;
        f2.FloorID = 0;
        f2.GirderIDs.clear();
        f2.FloorName = q("2F");
        floor2 = store.Add_Floor(f2);
        GirderRecord g2 = beam1;
        g2.GirderID = 0;
        g2.FloorID = floor2;
        g2.SleeveIDs.clear();
        g2.Kind = 1;
        beam2 = store.Add_Girder(g2);
        SleeveRecord s = first;
        s.SleeveID = 0;
        s.GirderID = beam2;
        s.FloorID = floor2;
        store.Add_Sleeve(s);
        setOrder(1, 2);
        setOrder(floor2, 1);
        refresh();
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    // Gives an opening ring number 3, size 150, mark 150S and NGCode 0, matching the 150S ring in
    // the catalogue.
    static void ring(SleeveRecord &s)
    {
        s.RingNo = 3;
        s.RingSize = 150;
        s.RingMark = q("150S");
        s.NGCode = 0;
    }
    // A print flag of 0 keeps the floor out of the printed floors and their counts.
    void setOrder(qint32 floorId, qint32 order, quint8 print = 1)
    {
        FloorRecord f;
        store.Get_Floor(floorId, f);
        f.OrderNo = order;
        f.PrintFlag = print;
        store.Edit_Floor(f, false);
    }
    // Rereads beam1, recomputes its section data and writes it back. The tests call it after
    // changing the beam's openings.
    void refresh()
    {
        store.Get_Girder(beam1.GirderID, beam1);
        modMain::Set_GirSectionData(beam1);
        store.Edit_Girder(beam1, false);
    }
    RingQuantities collect(const IdList &ids)
    {
        // Both groups are rebuilt on every call, so counts never carry over from an earlier
        // collection.
        list.Groups = {Build_QuantityGroup(150, 2, rings, floor1), Build_QuantityGroup(200, 2, rings, floor1)};
        RingQuantities r;
        Collect_RingQuantities(store, list, ids, r);
        return r;
    }
    const QuantityItem &item(int group, const char *name) const
    {
        // Looks an item up by name and returns a shared empty item when the name is absent.
        const QuantityDiameterGroup &g = list.Groups[group];
        for (int i = 1; i <= g.ItemCount(); ++i) {
            if (g.Items[i].Name == q(name))
                return g.Items[i];
        }
        static QuantityItem none;
        return none;
    }

    QVector<RingRecord> rings;
    clsVELKORData store;
    FloorRecord floor1;
    qint32 floor2 = 0;
    GirderRecord beam1;
    qint32 beam2 = 0;
    SleeveRecord first;
    QuantityGroupList list;
};

} // namespace

TEST_F(Quantities, FloorsInTabOrderBeamKindsAndTwiceListedBeams)
{
    const RingQuantities r = collect({beam1.GirderID, beam2, beam1.GirderID});
    // Floors come in order: 2F (order 1) before floor 1 (order 2). beam1 is the 大梁 (Kind 0) and
    // beam2 the 小梁 (Kind 1). No 200 opening exists, so that group has no counts.
    EXPECT_EQ(r.PrintedFloorNames, (QStringList{q("2F"), floor1.FloorName}));
    // 2F: the 小梁's opening; 1F: the 大梁 listed twice counts twice.
    EXPECT_EQ(item(0, "150S").FloorCounts, (QVector<qint32>{1, 2}));
    EXPECT_EQ(item(0, "150S").SubBeamCounts, (QVector<qint32>{1, 0}));
    EXPECT_EQ(item(0, "150S").MainBeamCounts, (QVector<qint32>{0, 2}));
    EXPECT_EQ(r.FloorHoleTotals, (QVector<qint32>{1, 2}));
    EXPECT_TRUE(list.Groups[0].HasCounts);
    EXPECT_FALSE(list.Groups[1].HasCounts);
    EXPECT_TRUE(r.NGGirders.isEmpty());

    // An unprinted floor counts nothing.
    setOrder(floor2, 1, 0);
    // Once 2F is unprinted, only floor 1's column remains.
    const RingQuantities one = collect({beam1.GirderID, beam2});
    EXPECT_EQ(one.PrintedFloorCount(), 1);
    EXPECT_EQ(item(0, "150S").FloorCounts, (QVector<qint32>{1}));
}

TEST_F(Quantities, NGOpeningsCountOnTheNGItemOfTheirDiameter)
{
    // A second ringed opening 100 mm away: both fail the pitch check.
    SleeveRecord close = first;
    close.SleeveID = 0;
    close.Position = 2100;
    store.Add_Sleeve(close);
    // An opening of a size outside the catalogue and one without ring or code.
    SleeveRecord odd = first;
    odd.SleeveID = 0;
    odd.Position = 6000;
    odd.Diameter = 175;
    odd.RingNo = 0;
    odd.NGCode = 3;
    store.Add_Sleeve(odd);
    SleeveRecord bare = odd;
    bare.Position = 8000;
    bare.Diameter = 200;
    bare.NGCode = 0;
    store.Add_Sleeve(bare);
    refresh();
    setOrder(floor2, 1, 0);

    // Both close 150 openings fail, so 150S counts 0 and NG counts 2. All four openings on the
    // beam are gathered under one NG girder.
    const RingQuantities r = collect({beam1.GirderID});
    EXPECT_EQ(item(0, "150S").FloorCounts, (QVector<qint32>{0}));
    EXPECT_EQ(item(0, "NG").FloorCounts, (QVector<qint32>{2}));
    EXPECT_TRUE(item(0, "NG").Shown);
    EXPECT_FALSE(list.Groups[1].HasCounts); // "なし" is in no list
    ASSERT_EQ(r.NGGirders.size(), 1);
    EXPECT_EQ(r.NGGirders[0].NGHoleIDs.size(), 4);
    EXPECT_TRUE(r.KindFlags[13]); // centre distance
    EXPECT_TRUE(r.KindFlags[5]);  // code 3
    EXPECT_TRUE(r.KindFlags[2]);  // no ring, no code

    // A stale opening ID is passed over.
    GirderRecord stale = beam1;
    // The unknown ID 9999 leaves the count at four.
    store.Get_Girder(beam1.GirderID, stale);
    stale.SleeveIDs << 9999;
    store.Edit_Girder(stale, false);
    const RingQuantities again = collect({beam1.GirderID});
    EXPECT_EQ(again.NGGirders[0].NGHoleIDs.size(), 4);
}

TEST_F(Quantities, CollectModeHandsBackTheChosenLayoutsRows)
{
    testsupport::guiApp();
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = {beam1.GirderID, beam2};
    print::PrintSurface surface;
    // Collect mode hands back the rows and draws no page.
    QVector<print::QuantityRow> rows = Collect_QuantityTable(surface, request);
    EXPECT_TRUE(surface.pages().isEmpty());
    ASSERT_EQ(rows.size(), 3); // heading, 150S, total
    EXPECT_EQ(rows[0].Cells, (QStringList{q("ベルコール型式"), q("2F"), floor1.FloorName, q("計")}));
    EXPECT_EQ(rows[1].Diameter, 150);
    EXPECT_EQ(rows[1].Cells, (QStringList{q("150S"), q("1"), q("1"), q("2")}));
    EXPECT_EQ(rows[2].Cells, (QStringList{q("計"), q("1"), q("1"), q("2")}));

    // With QuantityTotals set, the by-kind layout gives each floor a main column and a sub column.
    // 2F's opening falls in the sub column and floor 1's in the main column, for a total of 2.
    request.Setting.QuantityTotals = 1;
    rows = Collect_QuantityTable(surface, request);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].Cells, (QStringList{q("150S"), QString(), q("1"), q("1"), QString(), q("2")}));
}

TEST_F(Quantities, PrintedReportHasItsThreeSectionsAndPdf)
{
    testsupport::guiApp();
    gstrProductName = q("ベルコールⅢ");
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = {beam1.GirderID, beam2};
    // Started standalone at page 5, the report numbers its first footer -5- and leaves the
    // document closed. Reading the PDF needs the pdftotext tool on the path.
    request.Setting.StartPageNo = 5;
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    Print_QuantityTable(context, request, false);
    ASSERT_FALSE(surface.pages().isEmpty());
    EXPECT_FALSE(surface.documentOpen());
    EXPECT_TRUE(surface.pages()[0].Header.startsWith(q("ベルコールⅢ工法 数量表|")));
    EXPECT_TRUE(surface.pages()[0].Footer.startsWith(q("|-5-|")));

    QTemporaryDir dir;
    const QString path = dir.filePath(q("q.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error)) << error.toStdString();
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"1.数量表", "2.検討結果", "3.適用範囲", "ベルコールⅢ工法 数量表"})
        EXPECT_TRUE(out.contains(q(expected))) << expected;

    // Inside a document that goes on: no start, no end, no new numbering,
    // and still a page setup of its own.
    print::PrintSurface study;
    context.startDocument(study, request.Setting);
    study.StartDoc();
    context.PageNo = 9;
    // Inside a document that goes on, the report uses the context's page number (9), advances it
    // to 10, and leaves the document open.
    Print_QuantityTable(context, request, true);
    EXPECT_TRUE(study.documentOpen());
    EXPECT_TRUE(study.pages().last().Footer.startsWith(q("|-9-|")));
    EXPECT_EQ(context.PageNo, 10);
}
