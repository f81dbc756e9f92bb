/*
 * Checks the modAvel helpers: a counter and array append that refuse to pass the top of the 32-bit
 * range, a file copy that fails without touching the target, and a delete that ignores failures.
 */
#include "core/Avel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // ASSERT_TRUE only returns from this void helper, so a failed open skips the write.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>", so comparisons fail with readable text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Avel, CountersAndGrowingArraysStopAtTheTopOfTheLongRange)
{
    std::int32_t counter = 5;
    EXPECT_TRUE(modAvel::IncLng(counter));
    EXPECT_EQ(counter, 6);
    counter = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(modAvel::IncLng(counter));
    EXPECT_EQ(counter, std::numeric_limits<std::int32_t>::max());

    std::int32_t count = 0;
    // The vector starts with one entry; the count covers only appended values, so it reaches 2
    // with a size of 3.
    std::vector<std::int32_t> values{-1};
    EXPECT_TRUE(modAvel::AddLngArray(count, values, 7));
    EXPECT_TRUE(modAvel::AddLngArray(count, values, 9));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values, std::vector<std::int32_t>({-1, 7, 9}));

    count = std::numeric_limits<std::int32_t>::max();
    // At the maximum count the append is refused and the vector keeps its size.
    EXPECT_FALSE(modAvel::AddLngArray(count, values, 1));
    EXPECT_EQ(values.size(), 3u);
}

TEST(Avel, CopyFileSafe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("source.dat");
    const QString target = dir.filePath("target.dat");
    writeFile(source, "new contents");

    EXPECT_FALSE(modAvel::CopyFileSafe(source, dir.filePath("missing/target.dat")));
    EXPECT_FALSE(modAvel::CopyFileSafe(dir.filePath("nothing.dat"), target));
    // A missing target folder or a missing source both fail without creating the target.
    EXPECT_FALSE(QFile::exists(target));

    writeFile(target, "old");
    EXPECT_TRUE(modAvel::CopyFileSafe(source, target));
    EXPECT_EQ(readFile(target), "new contents");

    // A source that cannot be read (a folder) leaves the target intact and no
    // temporary file behind.
    writeFile(target, "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(modAvel::CopyFileSafe(dir.filePath("folder"), target));
    EXPECT_EQ(readFile(target), "old");
    // Only the two files remain, so no temporary copy was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"source.dat", "target.dat"}));
}

TEST(Avel, KillFileSafeIgnoresFailures)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    writeFile(file, "x");
    modAvel::KillFileSafe(file);
    EXPECT_FALSE(QFile::exists(file));
    modAvel::KillFileSafe(file);
    // Deleting a folder is ignored and leaves it in place.
    modAvel::KillFileSafe(dir.path()); // a folder is no file
    EXPECT_TRUE(QDir(dir.path()).exists());
}
