/*
 * Checks the installation-range table report, which lists each ring diameter's ranges on sheets of
 * at most 16 rows. The fixture replaces the ring catalogue with 20 J rings and edits the new
 * project's first beam to a deep built-up S section. The recorded engine answers every run with
 * the same single 150J candidate and its range texts. Each test calls Print_InstallRangeTable
 * through render and counts the text runs on the pages. The tests cover page splitting, diameters
 * hidden by the beam's kept list, the SRC heading with a PDF, and one sheet per later ring family.
 */
#include "reports/installrange/InstallRangeReport.h"

#include "core/Text.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "print/PageRender.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "support/EngineState.h"
#include "support/GuiApp.h"
#include "support/RecordedEngine.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Returns true only when a run's whole text equals the given string; a run that merely contains it
// does not count.
bool hasText(const print::Page &page, const QString &text)
{
    for (const print::TextRun &t : page.Texts) {
        if (t.Text == text)
            return true;
    }
    return false;
}

int countPrefix(const print::Page &page, const QString &prefix)
{
    int n = 0;
    for (const print::TextRun &t : page.Texts)
        n += t.Text.startsWith(prefix) ? 1 : 0;
    return n;
}

// A new project's S 大梁 of a deep built-up section and a catalogue of
// first-generation J rings of 20 diameters; the engine answers one
// candidate for every run.
class InstallRange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApp();
        testsupport::SetStandardEngineState();
        QVector<RingRecord> rings;
        // This builds diameters 100 to 290 in steps of 10, each marked with its diameter followed
        // by J, such as "100J" or "290J".
        for (int i = 0; i < 20; ++i)
            rings << testsupport::Ring(QStringLiteral("%1J").arg(100 + 10 * i).toUtf8().constData(), 1, 100 + 10 * i, 60,
                                       9, 9, 200 + 10 * i);
        testsupport::UseRings(rings);
        modDummy::Make_NewData(store);
        store.Get_Girder(1, girder, true);
        girder.Span = 8000;
        girder.Kind = 0;
        girder.SupportCode = 1;
        girder.Structure = 1;
        girder.SizeKind = 3;
        girder.Size = q("1200*300*16*28");
        // Together with MaxHoleMainD this gives the 2/3 ratio that the sheet heading is expected
        // to print.
        girder.MaxHoleMainU = 2;
        girder.MaxHoleMainD = 3;
        girder.MaxHoleMainDia = 700;
        girder.RCDepth = 2000;
        store.Edit_Girder(girder, false);
        SleeveCandidate c;
        c.Mark = q("150J");
        c.Type = 1;
        c.Result.RangeText = q("1000～2000");
        c.HeightRange = q("300～900");
        engine.answer.Candidates = {c};
        engine.answer.Chosen = 1;
    }
    // SetUp changes global engine state, so TearDown undoes it to keep later tests from inheriting
    // it.
    void TearDown() override { testsupport::ClearEngineState(); }

    void render(const IdList &ids)
    {
        print::ReportRequest request;
        request.Store = &store;
        request.GirderIds = ids;
        print::ReportContext context;
        context.startDocument(surface, request.Setting);
        Print_InstallRangeTable(context, request, false);
    }

    clsVELKORData store;
    GirderRecord girder;
    testsupport::RecordedEngine engine;
    // This member is declared after engine, so the engine is built before the override that refers
    // to it and is destroyed after it.
    modDummy::EngineServiceOverride use{engine};
    print::PrintSurface surface;
};

} // namespace

TEST_F(InstallRange, SheetsOfSixteenDiametersAndTheirHeadings)
{
    // ID 9999 matches no beam; the report must skip it without printing a sheet for it.
    render({girder.GirderID, 9999});
    ASSERT_FALSE(surface.pages().isEmpty());
    const print::Page &first = surface.pages()[0];
    EXPECT_TRUE(first.Header.startsWith(gstrProductName + q("工法 設置可否範囲表|")));
    EXPECT_TRUE(hasText(first, q("貫通孔径比 d/D≦") + QString::number(girder.MaxHoleMainU) + q("/")
                                   + QString::number(girder.MaxHoleMainD) + q(" での各孔径の設置範囲")));
    EXPECT_TRUE(hasText(first, q(" Ｊタイプ")));
    // 20 diameters: 16 on the first page, 4 on the next, which repeats the
    // sheet head; the stale ID prints no sheet of its own.
    ASSERT_EQ(surface.pages().size(), 2);
    EXPECT_EQ(countPrefix(first, q("　 φ")), 16);
    EXPECT_EQ(countPrefix(surface.pages()[1], q("　 φ")), 4);
    // The second page repeats the sheet head, so its beam-spec heading must appear there too.
    EXPECT_TRUE(hasText(surface.pages()[1], q("梁仕様")));
    EXPECT_TRUE(hasText(first, q("　 φ100")));
}

TEST_F(InstallRange, UncheckedDiametersAreHidden)
{
    render({girder.GirderID});
    int before = 0;
    for (const print::Page &page : surface.pages())
        before += countPrefix(page, q("　 φ"));
    // Listing 150 and 170 in GirderKeptText drops those two diameters, taking the count from 20 to
    // 18.
    girder.GirderKeptText = q("150,170,");
    store.Edit_Girder(girder, false);
    // A fresh surface keeps the first render's pages out of the second count.
    surface = print::PrintSurface();
    render({girder.GirderID});
    int after = 0;
    bool shows150 = false;
    for (const print::Page &page : surface.pages()) {
        after += countPrefix(page, q("　 φ"));
        shows150 = shows150 || hasText(page, q("　 φ150"));
    }
    EXPECT_EQ(before, 20);
    EXPECT_EQ(after, 18);
    EXPECT_FALSE(shows150);
}

TEST_F(InstallRange, SRCHeadingAndPdf)
{
    // Structure 2 is SRC. The test checks the heading and that the heading text survives into the
    // PDF.
    girder.Structure = 2;
    store.Edit_Girder(girder, false);
    render({girder.GirderID});
    ASSERT_FALSE(surface.pages().isEmpty());
    EXPECT_TRUE(hasText(surface.pages()[0], q("各孔径の設置範囲")));
    QTemporaryDir dir;
    const QString path = dir.filePath(q("k5.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(q("工法 設置可否範囲表")));
    if (qEnvironmentVariableIsSet("VELKOR_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("VELKOR_KEEP_PDF"));
}

// An S造 beam with rings of the Ⅲ family and of the second line, none of
// the first generation: a sheet for each family, so that every diameter's
// ranges are listed somewhere.
TEST_F(InstallRange, EveryLaterFamilyGetsItsSheet)
{
    testsupport::UseRings({testsupport::Ring("150R", 9, 150, 60, 9, 9, 300),
                           testsupport::Ring("P250", 14, 250, 60, 9, 9, 400)});
    FloorRecord f;
    store.Get_Floor(1, f, true);
    // All generations are zeroed first, so only the two rings set here are enabled. The expected
    // result is two pages, each listing only its own family's diameter.
    f.RingGeneration.fill(0);
    f.RingGeneration[2] = 2; // 150: Ⅲ
    f.RingGeneration[5] = 3; // 250: the second line
    store.Edit_Floor(f, false);
    render({girder.GirderID});
    ASSERT_EQ(surface.pages().size(), 2);
    const print::Page &third = surface.pages()[0];
    const print::Page &line2 = surface.pages()[1];
    EXPECT_TRUE(hasText(third, q(" Ｒ＋Ｓタイプ")));
    EXPECT_TRUE(hasText(third, q("　 φ150")));
    EXPECT_FALSE(hasText(third, q("　 φ250")));
    EXPECT_TRUE(hasText(line2, q(" Ｐタイプ")));
    EXPECT_TRUE(hasText(line2, q("　 φ250")));
    EXPECT_FALSE(hasText(line2, q("　 φ150")));
}
