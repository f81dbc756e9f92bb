#pragma once

#include "core/TextFile.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// Hand-made data files in tests/model/data are UTF-8 text, one value per
// line, each line optionally followed by a tab, "#" and a note on the
// position it stands for. These helpers give their value lines and write
// them as the program's data files are: CP932 with CR LF.
inline QStringList dataFileLines(const QString &name)
{
    QFile f(QStringLiteral(VELKOR_TEST_DATA) + QLatin1Char('/') + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = raw.indexOf(QLatin1String("\t#"));
        lines << (at < 0 ? raw : raw.left(at));
    }
    return lines;
}

inline void writeDataFile(const QString &path, const QStringList &lines)
{
    ASSERT_EQ(core::TextFile::writeLines(path, lines), core::FileStatus::Ok) << path.toStdString();
}
