/*
 * Replays each fuzz target over its stored inputs in the ordinary test build, so a reader that now
 * crashes, hangs or trips a sanitizer on an old input fails a test. Each test names one data
 * subfolder and hands replay the matching entry point from FuzzTargets.h.
 */
#include "FuzzTargets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Target = int (*)(const std::uint8_t *, std::size_t);

// Runs target over every file of corpus/<name> and regressions/<name>: the
// seeds and every input that once crashed, hung or exhausted memory.
void replay(const char *name, Target target)
{
    int inputs = 0;
    for (const char *set : {"corpus", "regressions"}) {
        // VELKOR_FUZZ_DATA is pasted in front of the pattern as a string literal. A folder that
        // does not exist gives an empty list, not an error.
        const QDir dir(QStringLiteral(VELKOR_FUZZ_DATA "/%1/%2").arg(QLatin1String(set), QLatin1String(name)));
        // Files are taken sorted by name, so inputs run and are reported in the same order on
        // every run.
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
            SCOPED_TRACE(file.toStdString());
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            EXPECT_EQ(target(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())), 0);
            ++inputs;
        }
    }
    // Guards against a misnamed or empty folder, which would otherwise let the test pass having
    // run nothing.
    EXPECT_GT(inputs, 0) << "no inputs for " << name;
}

} // namespace

TEST(FuzzReplay, ProjectFile)
{
    replay("project", fuzz::ProjectFile);
}

TEST(FuzzReplay, ParaIni)
{
    replay("para", fuzz::ParaIni);
}

TEST(FuzzReplay, JetCatalog)
{
    replay("jet", fuzz::JetCatalog);
}

TEST(FuzzReplay, LinkCsv)
{
    replay("link", fuzz::LinkCsv);
}

TEST(FuzzReplay, ProjectCsv)
{
    replay("projectcsv", fuzz::ProjectCsv);
}
