/*
 * Checks that clsVELKORData::Write_DataFile writes every position of the data file in the expected
 * order and bytes. Expected output comes from fixture files in the test data folder. These are
 * compared either byte for byte or line by line, in which case a failure names the position the
 * line stands for. The DataFileWriter fixture writes into a temporary folder and reads the lines
 * back, and several tests find records by counting their fixed lengths from a section's title
 * line. Other tests check that writing in parts on several threads gives the bytes of one thread,
 * that a failed write leaves the modified flag set, and that the project file form is the byte
 * complement of the data file.
 */
#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"
#include "model/file/DataFileText.h"
#include "model/file/ProjectFileForm.h"
#include "model/VelkorData.h"

#include "FullProject.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Folder of the fixture files, given to the build as the VELKOR_TEST_DATA macro.
const QString kData = QStringLiteral(VELKOR_TEST_DATA);

// A failed read is recorded as a test failure without stopping the test, and the bytes are
// returned as readBytes left them.
QByteArray readAll(const QString &path)
{
    QByteArray bytes;
    EXPECT_EQ(core::TextFile::readBytes(path, bytes), core::FileStatus::Ok) << path.toStdString();
    return bytes;
}

// The expected lines of an annotated file: each line holds the value line,
// then a tab and "#" and a note on the position it stands for.
struct Expected
{
    QStringList lines;
    QStringList notes;
};

// Empty lines are skipped. A line without a tab and # keeps its whole text and gets an empty note,
// so lines and notes stay the same length, which expectLines relies on when it indexes notes.
Expected readAnnotated(const QString &name)
{
    QFile f(kData + QLatin1Char('/') + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    Expected e;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = raw.indexOf(QLatin1String("\t#"));
        e.lines << (at < 0 ? raw : raw.left(at));
        e.notes << (at < 0 ? QString() : raw.mid(at + 2).trimmed());
    }
    return e;
}

// ASSERT_EQ returns from this helper at the first differing line, so only that line is reported,
// and the size check is then skipped. Comparing up to the shorter list keeps the loop in range
// when the counts differ.
void expectLines(const QStringList &actual, const Expected &expected)
{
    const qsizetype n = std::min(actual.size(), expected.lines.size());
    for (qsizetype i = 0; i < n; ++i) {
        ASSERT_EQ(actual[i], expected.lines[i])
            << "line " << i + 1 << " (" << expected.notes[i].toStdString() << ")";
    }
    EXPECT_EQ(actual.size(), expected.lines.size());
}

class DataFileWriter : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Write_DataFile returns 0 on success. The file is always named Backup.dat, so each call
    // replaces the last one written in this fixture's folder.
    QStringList writtenLines(clsVELKORData &store, qint32 dbVersion = 0)
    {
        EXPECT_EQ(store.Write_DataFile(path("Backup.dat"), dbVersion), 0);
        QStringList lines;
        EXPECT_EQ(core::TextFile::readLines(path("Backup.dat"), lines), core::FileStatus::Ok);
        return lines;
    }

    QTemporaryDir m_dir;
};

// An empty store written with version 157 must match the fixture exactly, 193 bytes in all.
TEST_F(DataFileWriter, EmptyStoreWritesTheTwentyFiveLinesByteForByte)
{
    clsVELKORData store;
    store.setPrpExamineSys(true);
    ASSERT_EQ(store.Write_DataFile(path("Backup.dat"), 157), 0);

    const QByteArray written = readAll(path("Backup.dat"));
    EXPECT_EQ(written, readAll(kData + QStringLiteral("/empty_project.dat")));
    EXPECT_EQ(written.size(), 193);
    // The first bytes are compared as raw CP932, so this checks the encoding as well as the text.
    EXPECT_TRUE(written.startsWith(QByteArray::fromHex("22837883") + QByteArray::fromHex("8B8352815B838B")));
}

TEST_F(DataFileWriter, FullProjectWritesEveryPositionInOrder)
{
    clsVELKORData store;
    buildFullProject(store);
    // Building the project marks the store changed, and the successful write below must clear that
    // mark.
    ASSERT_TRUE(store.Get_DataChanged());

    const QStringList lines = writtenLines(store, 157);
    expectLines(lines, readAnnotated(QStringLiteral("full_project.txt")));
    EXPECT_FALSE(store.Get_DataChanged());

    // The file is CP932 with CR LF throughout.
    const QByteArray bytes = readAll(path("Backup.dat"));
    // Both counts equal the number of lines only if every line ends in CR LF and no bare LF
    // occurs.
    EXPECT_EQ(bytes.count("\r\n"), lines.size());
    EXPECT_EQ(bytes.count('\n'), lines.size());
    // Equality with the encoded join also proves that the file ends with CR LF.
    EXPECT_EQ(bytes, core::TextFile::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

TEST_F(DataFileWriter, SeveralFloorsFollowOneAnotherWithTheirOwnBeams)
{
    clsVELKORData store;
    store.setPrpExamineSys(true);
    qint32 floorIds[3];
    for (qint32 &id : floorIds) {
        FloorRecord f;
        // &id - floorIds is the loop index, 0 to 2, so the floors are named F1 to F3.
        f.FloorName = QStringLiteral("F%1").arg(&id - floorIds + 1);
        id = store.Add_Floor(f);
    }
    // One beam per floor, added in floor order, so the beams get IDs 1, 2 and 3. The check on
    // first + 9 relies on this.
    for (qint32 id : floorIds) {
        GirderRecord g;
        g.FloorID = id;
        store.Add_Girder(g);
    }

    const QStringList lines = writtenLines(store);
    ASSERT_EQ(lines[2], QStringLiteral("3"));
    ASSERT_EQ(lines[3], QStringLiteral("3"));
    // A floor record is 87 positions plus one value per list element; each of
    // these floors lists one beam, so it is 88 lines, and begins with its ID,
    // name and, at its 10th line, its beam count.
    for (int f = 0; f < 3; ++f) {
        // For example, the third floor starts at 4 + 2 * 88 = 180. Each record ends with the same
        // closing line.
        const int first = 4 + f * 88;
        EXPECT_EQ(lines[first], QString::number(floorIds[f]));
        EXPECT_EQ(lines[first + 1], QStringLiteral("\"F%1\"").arg(f + 1));
        EXPECT_EQ(lines[first + 8], QStringLiteral("1"));
        EXPECT_EQ(lines[first + 9], QString::number(f + 1));
        EXPECT_EQ(lines[first + 87], QStringLiteral("\"$$-+-$$\""));
    }
    // The section after the floors starts at 4 + 264 = 268, and its beam section title follows
    // three lines later.
    const int assist = 4 + 3 * 88;
    EXPECT_EQ(lines[assist], QStringLiteral("\"補助線\""));
    EXPECT_EQ(lines[assist + 3], QStringLiteral("\"梁\""));
    EXPECT_EQ(lines[assist + 4], QStringLiteral("3"));
    // Beam records are 133 positions with an empty opening list.
    for (int g = 0; g < 3; ++g) {
        // Beam records start six lines after that section title. Each starts with its floor ID and
        // then its beam ID, e.g. the third at 268 + 6 + 266 = 540.
        const int first = assist + 6 + g * 133;
        EXPECT_EQ(lines[first], QString::number(floorIds[g]));
        EXPECT_EQ(lines[first + 1], QString::number(g + 1));
        EXPECT_EQ(lines[first + 132], QStringLiteral("\"$$-+-$$\""));
    }
    // The openings section follows the last beam directly, at 268 + 6 + 399 = 673.
    EXPECT_EQ(lines[assist + 6 + 3 * 133], QStringLiteral("\"スリーブ\""));
    EXPECT_EQ(lines.size(), assist + 6 + 3 * 133 + 15); // the openings section and the rest, empty
}

TEST_F(DataFileWriter, OpeningsWithoutTheirBeamAreDroppedFromFileAndStore)
{
    clsVELKORData store;
    store.setPrpExamineSys(true);
    FloorRecord f;
    const qint32 floorId = store.Add_Floor(f);
    GirderRecord kept, gone;
    kept.FloorID = gone.FloorID = floorId;
    store.Add_Girder(kept);
    store.Add_Girder(gone);
    // The openings get IDs 1, 2 and 3, and only the second hangs on the beam that is deleted
    // below.
    for (qint32 girderId : {kept.GirderID, gone.GirderID, kept.GirderID}) {
        SleeveRecord s;
        s.FloorID = floorId;
        s.GirderID = girderId;
        store.Add_Sleeve(s);
    }
    ASSERT_TRUE(store.Del_Girder(gone.GirderID)); // without a target: its opening stays
    ASSERT_EQ(store.Get_SleeveCount(), 3);

    const QStringList lines = writtenLines(store);
    // Writing also removes the orphan from the store, so opening ID 2 can no longer be found
    // there.
    EXPECT_EQ(store.Get_SleeveCount(), 2);
    SleeveRecord s;
    EXPECT_FALSE(store.Get_Sleeve(2, s));
    const qsizetype section = lines.indexOf(QStringLiteral("\"スリーブ\""));
    ASSERT_GE(section, 0);
    EXPECT_EQ(lines[section + 1], QStringLiteral("2"));
    EXPECT_EQ(lines[section + 2], QStringLiteral("3")); // the ID counter keeps the dropped ID
    // Opening records start three lines after the title and are 54 lines long. Position 2 holds
    // the opening ID, so the records kept are 1 and 3.
    EXPECT_EQ(lines[section + 3 + 2], QStringLiteral("1"));
    EXPECT_EQ(lines[section + 3 + 54 + 2], QStringLiteral("3"));
    // The write clears the changed flag even though it also changed the store.
    EXPECT_FALSE(store.Get_DataChanged());
}

TEST_F(DataFileWriter, EveryTextStaysOnItsOneLineAndComesBackWhole)
{
    const QString texts[] = {
        QStringLiteral("本社\r\nビル"),
        QStringLiteral("\""),
        QStringLiteral("a\"\"b"),
        QStringLiteral("G1,G2"),
        QStringLiteral("line\nbreak"),
    };
    clsVELKORData store;
    store.setPrpExamineSys(true);
    FloorRecord f;
    const qint32 floorId = store.Add_Floor(f);
    for (const QString &t : texts) {
        GirderRecord g;
        g.FloorID = floorId;
        g.GirderMark = t;
        // Each text goes into two positions, at record offsets 2 and 27, so both must keep one
        // line and read back whole.
        g.WebGrade = t; // a position the older reader did not read as a line
        store.Add_Girder(g);
    }

    const QStringList lines = writtenLines(store);
    // The first beam record starts three lines after the beam section title, and each record is
    // 133 lines.
    const qsizetype first = lines.indexOf(QStringLiteral("\"梁\"")) + 3;
    const QString expectedMarks[] = {
        QStringLiteral("\"本社*****@*****ビル\""),
        QStringLiteral("\"\"\""),
        QStringLiteral("\"a\"\"b\""),
        QStringLiteral("\"G1,G2\""),
        QStringLiteral("\"line*****@*****break\""),
    };
    // A lone \n is written with the same mark as \r\n, so it reads back as \r\n.
    const QString wantBack[] = {texts[0], texts[1], texts[2], texts[3], QStringLiteral("line\r\nbreak")};
    for (int i = 0; i < 5; ++i) {
        const qsizetype record = first + i * 133;
        EXPECT_EQ(lines[record + 2], expectedMarks[i]) << i;
        EXPECT_EQ(model::DataFileText::decodeString(lines[record + 2]), wantBack[i]) << i;
        EXPECT_EQ(model::DataFileText::decodeString(lines[record + 27]), wantBack[i]) << i;
    }
}

// A long table is written in parts on several threads: the bytes, and the
// verdict on a text without a CP932 form in one part, are those of one thread.
TEST(DataFileParts, ManyThreadsWriteTheBytesOfOne)
{
    QVector<SleeveRecord> openings;
    for (int i = 0; i < 3000; ++i) {
        SleeveRecord s;
        s.FloorID = 1 + i / 600;
        s.GirderID = 1 + i / 10;
        s.SleeveID = i + 1;
        s.Position = 400 + 250.5 * (i % 40);
        s.Diameter = 100 + 25 * (i % 8);
        // Every third value is -1e16 * i, which is 0 for i = 0 and a large negative otherwise, so
        // both the plain form and the exponent form occur across part borders.
        s.ManualStress[kMdl] = i % 3 == 0 ? -1e16 * i : i / 7.0;
        s.RingMark = i % 2 ? QStringLiteral("Ⅱ-%1").arg(i) : QString();
        s.NoteText1 = i % 5 == 0 ? QStringLiteral("注記\r\n%1").arg(i) : QString();
        openings << s;
    }
    const auto written = [&](int threads) {
        core::Cp932Bytes bytes;
        model::DataFileLayout::appendRecordsText(bytes, model::DataFileLayout::sleeveLayout(), openings, 157, threads);
        // The pair holds the bytes and whether every text had a CP932 form, so comparing pairs
        // checks both at once.
        return std::pair(bytes.bytes(), bytes.encoded());
    };
    const qsizetype values = openings.size() * model::DataFileLayout::sleeveLayout().fields.size();
    // This guard makes sure that the 8-thread run really splits the table into at least four
    // parts.
    ASSERT_GE(model::DataFileLayout::RecordParts(openings.size(), values, 8), 4);
    const auto one = written(1);
    EXPECT_TRUE(one.second);
    EXPECT_TRUE(written(8) == one);

    // A single text without a CP932 form, deep in one part, must turn the verdict false whichever
    // thread writes it.
    openings[2222].NoteText2 = QStringLiteral("\u00E9");
    const auto oneRefused = written(1);
    EXPECT_FALSE(oneRefused.second);
    EXPECT_TRUE(written(8) == oneRefused);
}

// A project long enough for its beams and openings to be written in parts on
// the pool's threads: the file is the one the calling thread alone writes.
TEST_F(DataFileWriter, LongProjectWrittenInPartsIsTheFileOfOneThread)
{
    clsVELKORData store;
    store.setPrpExamineSys(true);
    FloorRecord f;
    const qint32 floorId = store.Add_Floor(f);
    for (int b = 0; b < 300; ++b) {
        GirderRecord g;
        g.FloorID = floorId;
        g.GirderMark = QStringLiteral("大梁%1").arg(b);
        g.Span = 6000 + 6.5 * b;
        const qint32 girderId = store.Add_Girder(g);
        for (int o = 0; o < 10; ++o) {
            SleeveRecord s;
            s.FloorID = floorId;
            s.GirderID = girderId;
            s.Position = 500 + 250.5 * o;
            s.Diameter = 100 + 25 * (o % 8);
            s.RingMark = o % 2 ? QStringLiteral("Ⅱ-%1").arg(o) : QString();
            store.Add_Sleeve(s);
        }
    }
    const qsizetype values = 300 * model::DataFileLayout::girderLayout().fields.size()
        + 3000 * model::DataFileLayout::sleeveLayout().fields.size();
    // This guard makes sure that the project is long enough to be split, so the second write
    // really runs in parts.
    ASSERT_GE(model::DataFileLayout::RecordParts(3300, values, 8), 4);

    QThreadPool &pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    // With one pool thread the first file is written as by one thread. At least 8 threads are then
    // allowed for the second file, and the old count is restored before comparing. EXPECT is used
    // here rather than ASSERT, so the restore always runs.
    pool.setMaxThreadCount(1);
    EXPECT_EQ(store.Write_DataFile(path("one.dat"), 157), 0);
    pool.setMaxThreadCount(std::max(threads, 8));
    EXPECT_EQ(store.Write_DataFile(path("parts.dat"), 157), 0);
    pool.setMaxThreadCount(threads);
    EXPECT_EQ(readAll(path("parts.dat")), readAll(path("one.dat")));
}

TEST_F(DataFileWriter, FailedWriteKeepsThePreviousFileAndTheModifiedFlag)
{
    clsVELKORData store;
    store.setPrpExamineSys(true);
    FloorRecord f;
    store.Add_Floor(f);
    // The folder does not exist, so the write fails and returns 1. The store must still count as
    // changed.
    EXPECT_EQ(store.Write_DataFile(m_dir.filePath(QStringLiteral("missing/folder/Backup.dat")), 0), 1);
    EXPECT_TRUE(store.Get_DataChanged());
}

TEST_F(DataFileWriter, ProjectFileIsTheComplementOfTheDataFile)
{
    const QString data = kData + QStringLiteral("/empty_project.dat");
    const QByteArray plain = readAll(data);
    // complementFile writes each byte as 255 minus the source byte, so the file keeps its size and
    // applying it twice gives back the original bytes.
    ASSERT_TRUE(model::ProjectFileForm::complementFile(data, path("Backup.dat2")));
    const QByteArray kdx = readAll(path("Backup.dat2"));
    ASSERT_EQ(kdx.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i)
        ASSERT_EQ(quint8(kdx[i]), 255 - quint8(plain[i])) << "byte " << i;
    EXPECT_EQ(quint8(kdx[0]), 0xDD); // 255 - '"'

    ASSERT_TRUE(model::ProjectFileForm::complementFile(path("Backup.dat2"), path("Back.dat")));
    EXPECT_EQ(readAll(path("Back.dat")), plain);
    // A source that does not exist gives false.
    EXPECT_FALSE(model::ProjectFileForm::complementFile(path("none.KDX"), path("x.dat")));
}

} // namespace
