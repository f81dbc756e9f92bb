/*
 * Damages data files under a fixed seed and checks how the reader copes. Four valid bases are
 * used: a file written from buildFullProject and three hand-made files read through dataFileLines.
 * Each damaged form is written to Backup.dat in a temporary folder and read into a store already
 * filled with the full project, so a failed read has to empty the tables it held. The result must
 * be kDataFileRead, kDataFileDamaged or kDataFileNotAProject, and the store must never be marked
 * changed.
 */
#include "core/VbMath.h"
#include "model/file/DataFileReadResult.h"
#include "model/para/ParaIni.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include "DataFileFixture.h"
#include "FullProject.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace model;

namespace {

// Feeds the reader damaged forms of valid data files: cut short, values
// replaced by text, lines dropped, repeated or swapped, bytes changed. The
// reader must come back every time, and a file that lost values or holds a
// value of the wrong kind must never count as read.
class DataFileFuzz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        // Each test starts from default parameters; TearDown clears them and the globals again, so
        // later tests aren't affected.
        modKVVELKORConnect::Set_ParaDefaults(gudtPara);
        store.setPrpExamineSys(true);
        store.setPrpChangeMDBFile(true);
    }
    void TearDown() override
    {
        gudtPara = ParaRecord{};
        state::ResetGlobals();
    }

    // No generation code of a damaged file may reload the catalogue here.
    void keepTheDatabase()
    {
        gstrNewestDBFileName = QStringLiteral("newest.mdb");
        gstrDBFileName = QStringLiteral("other.mdb");
        gintMethodType = 0;
    }

    // Writes the raw bytes, then fills the store with the full project before reading. A failed
    // read must therefore be seen to clear the floors, girders, sleeves, assist lines and NG info.
    // Neither the out flag nor the store's own flag may report a change.
    qint32 readBytes(const QByteArray &bytes)
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        keepTheDatabase();
        buildFullProject(store);
        qint32 reserved = 0, version = 0, dbVersion = 0;
        bool changed = false;
        const qint32 result = store.Read_DataFile(false, reserved, m_path, version, dbVersion, changed);
        EXPECT_FALSE(changed);
        EXPECT_FALSE(store.Get_DataChanged());
        if (result != kDataFileRead) {
            EXPECT_EQ(store.Get_FloorCount(), 0);
            EXPECT_EQ(store.Get_GirderCount(), 0);
            EXPECT_EQ(store.Get_SleeveCount(), 0);
            EXPECT_TRUE(store.AssistLines().isEmpty());
            EXPECT_TRUE(store.NGInfo().isEmpty());
        }
        return result;
    }

    qint32 readLines(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += core::TextFile::encode(line) + "\r\n";
        return readBytes(bytes);
    }

    QStringList validFiles()
    {
        clsVELKORData project;
        buildFullProject(project);
        // Writing must return 0; the file is then read back as lines to serve as one base.
        EXPECT_EQ(project.Write_DataFile(m_dir.filePath(QStringLiteral("full.dat")), 157), 0);
        QStringList full;
        core::TextFile::readLines(m_dir.filePath(QStringLiteral("full.dat")), full);
        return full;
    }

    QVector<QStringList> bases()
    {
        return {validFiles(), dataFileLines(QStringLiteral("v1000.txt")), dataFileLines(QStringLiteral("v1208.txt")),
                dataFileLines(QStringLiteral("v1251.txt"))};
    }

    static bool isNumberLine(const QString &line) { return core::ParseDecimal(line).has_value(); }

    QTemporaryDir m_dir;
    // m_dir is declared first, so the folder exists when this path is made from it.
    QString m_path = m_dir.filePath(QStringLiteral("Backup.dat"));
    clsVELKORData store;
    // A fixed seed makes every damaged file the same on each run, so a failure can be repeated.
    std::mt19937 rng{20240611};
};

TEST_F(DataFileFuzz, ValidBasesAreRead)
{
    for (const QStringList &base : bases())
        EXPECT_EQ(readLines(base), kDataFileRead);
}

TEST_F(DataFileFuzz, FileCutShortIsNeverRead)
{
    for (const QStringList &base : bases()) {
        QByteArray whole;
        for (const QString &line : base)
            whole += core::TextFile::encode(line) + "\r\n";
        // lastLine is where the final line starts: the search begins before the closing CR LF and
        // finds the one ahead of it. For lines a and bc, 7 bytes in all, it finds index 1, so
        // lastLine is 3. Every cut is then below 3 and loses at least part of the last line.
        const qsizetype lastLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
        for (int i = 0; i < 60; ++i) {
            // Keeps fewer lines than the base has; only keeping none may give kDataFileNotAProject
            // instead of kDataFileDamaged.
            const qsizetype cutLines = qsizetype(rng() % base.size());
            const qint32 byLine = readLines(base.mid(0, cutLines));
            EXPECT_TRUE(byLine == kDataFileDamaged || (cutLines == 0 && byLine == kDataFileNotAProject))
                << "kept " << cutLines << " of " << base.size() << " lines: " << byLine;

            // A byte cut may split a line or a character, so NotAProject is accepted at any
            // length.
            const qsizetype cutBytes = qsizetype(rng() % lastLine);
            const qint32 byByte = readBytes(whole.left(cutBytes));
            EXPECT_TRUE(byByte == kDataFileDamaged || byByte == kDataFileNotAProject)
                << "kept " << cutBytes << " of " << whole.size() << " bytes: " << byByte;
        }
    }
}

TEST_F(DataFileFuzz, TextWhereANumberIsDueIsNeverRead)
{
    // Each stands where a number is due: a word, an empty line, a comma decimal, a boolean
    // literal, a quoted number and one too large for a double; every one must make the file
    // damaged.
    const QString garbage[] = {QStringLiteral("x"), QString(), QStringLiteral("1,5"), QStringLiteral("#TRUE"),
                               QStringLiteral("\"7\""), QStringLiteral("1e999")};
    for (const QStringList &base : bases()) {
        QVector<qsizetype> numbers;
        // Only lines that parse as decimals are picked, so the garbage always replaces a number.
        for (qsizetype i = 0; i < base.size(); ++i)
            if (isNumberLine(base[i]))
                numbers << i;
        ASSERT_FALSE(numbers.isEmpty());
        for (int i = 0; i < 60; ++i) {
            QStringList lines = base;
            const qsizetype at = numbers[qsizetype(rng() % numbers.size())];
            lines[at] = garbage[rng() % std::size(garbage)];
            EXPECT_EQ(readLines(lines), kDataFileDamaged) << "line " << at + 1 << " " << lines[at].toStdString();
        }
    }
}

TEST_F(DataFileFuzz, AnyOtherDamageEndsWithoutACrash)
{
    for (const QStringList &base : bases()) {
        for (int i = 0; i < 80; ++i) {
            QStringList lines = base;
            // One to three edits per file: drop a line, repeat it, swap it with another, replace
            // it by a random number of either sign, or insert a quoted text.
            const int changes = 1 + int(rng() % 3);
            for (int c = 0; c < changes && !lines.isEmpty(); ++c) {
                const qsizetype at = qsizetype(rng() % lines.size());
                switch (rng() % 5) {
                case 0: lines.removeAt(at); break;
                case 1: lines.insert(at, lines[at]); break;
                case 2: lines.swapItemsAt(at, qsizetype(rng() % lines.size())); break;
                // rng() gives 0 to 4294967295, so the number fits in qint64, and its sign is
                // chosen by a separate draw.
                case 3: lines[at] = QString::number(qint64(rng()) * (rng() % 2 ? 1 : -1)); break;
                default: lines.insert(at, QStringLiteral("\"$$-+-$$\"")); break;
                }
            }
            const qint32 result = readLines(lines);
            EXPECT_TRUE(result == kDataFileRead || result == kDataFileDamaged || result == kDataFileNotAProject)
                << result;
        }
        QByteArray whole;
        for (const QString &line : base)
            whole += core::TextFile::encode(line) + "\r\n";
        for (int i = 0; i < 80; ++i) {
            QByteArray bytes = whole;
            for (int c = 0; c < 4; ++c)
                bytes[qsizetype(rng() % bytes.size())] = char(rng() % 256);
            const qint32 result = readBytes(bytes);
            EXPECT_TRUE(result == kDataFileRead || result == kDataFileDamaged || result == kDataFileNotAProject)
                << result;
        }
    }
}

} // namespace
