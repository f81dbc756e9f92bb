#pragma once

#include "catalog/CatalogGlobals.h"
#include "catalog/Database.h"
#include "catalog/LoaderHooks.h"
#include "catalog/MemoryDatabase.h"
#include "core/ProgramFolder.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Program folder, globals, message recorder and catalogue of their own for
// every test; the databases are either the sample files or tables in memory.
class CatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        useProgramFolder(m_dir.path());
        gclsVelkor = clsVelkor();
    }

    void TearDown() override
    {
        catalog::setDatabaseOpener({});
        catalog::setCheckCacheClearer({});
        catalog::setProjectSettingsWriter({});
        core::setProgramFolder(QString());
        state::ResetGlobals();
        gclsVelkor = clsVelkor();
    }

    void useProgramFolder(const QString &folder)
    {
        core::setProgramFolder(folder);
        state::ResetGlobals();
    }

    // Serves the databases from memory under their file names in the program
    // folder; each gets an empty file there so that existence checks see it.
    void useMemoryDatabases(const QMap<QString, catalog::MemoryDatabase> &byName)
    {
        QMap<QString, catalog::MemoryDatabase> byPath;
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            QFile file(core::programFile(it.key()));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            byPath.insert(core::programFile(it.key()), it.value());
        }
        catalog::setDatabaseOpener(catalog::MemoryDatabase::opener(byPath));
    }

    QTemporaryDir m_dir;
    state::RecordingMessageSink m_messages;
    state::ScopedMessageSink m_scopedSink{m_messages};
};

// Column lists of the catalogue tables (types do not matter to the loader).
inline QVector<catalog::DbColumn> columns(const QStringList &names)
{
    QVector<catalog::DbColumn> out;
    for (const QString &name : names)
        out.append({name, catalog::DbColumnType::Double});
    return out;
}

using Row = QVector<core::Variant>;

// "DATA.mdb" table VQ, read by position.
inline QVector<catalog::DbColumn> oldModelColumns()
{
    return columns({"ID", "型式", "tw範囲(MAX)", "tw範囲(MIN)", "ｄ", "適用梁成(MIN)", "bs", "T", "ts", "d1", "d2",
                    "d3", "weight", "材質", "下孔径"});
}

// An old model whose every read value differs: d, then d + 1 ... by position.
inline Row oldModel(const QString &mark, double d)
{
    return {1, mark, d + 2, 4.5, d, 300.0, d + 6, d + 7, d + 8, d + 9, d + 10, d + 11, d + 12, "SM490A", d + 14};
}

inline QStringList ringModelColumnNames(bool withOptional)
{
    QStringList names{"ID", "VQ型式", "ｄ", "tw範囲(MIN)", "tw範囲(MAX)", "bs", "tR", "T", "a", "d1", "d2", "d3", "d4",
                      "下孔径"};
    if (withOptional)
        names += QStringList{"weight", "71_リング外径", "72_WEB面からの突出寸法", "73_リングクリア１", "74_リングクリア２"};
    return names;
}

// A VQ model with distinct values per column (column i holds d + i).
inline Row ringModel(const core::Variant &mark, double d, int columnCount)
{
    Row row{1, mark, d};
    for (int i = 3; i < columnCount; ++i)
        row.append(d + i);
    return row;
}

inline QStringList pModelColumnNames()
{
    return {"ID", "ZNT型式", "ｄ", "bs", "bh", "d4", "d5", "d6", "w2", "AP", "ds(下孔径)", "weight", "71_リング外径",
            "72_WEB面からの突出寸法", "73_リングクリア１", "74_リングクリア２"};
}

inline QStringList spColumnNames()
{
    return {"ID", "SP型式", "d", "B1", "B2", "S1", "sb", "tb", "w1", "weight", "72_WEB面からの突出寸法",
            "73_リングクリア１", "74_リングクリア２", "75_スティック長さ", "76_スティックの巾寸法",
            "77_スティックの突出寸法", "78_スティック取付寸法", "79_スティッククリア"};
}

// The same kind of row builder for ZNT and SP金物: column i holds d + i.
inline Row numberedRow(const core::Variant &mark, double d, int columnCount)
{
    return ringModel(mark, d, columnCount);
}

inline catalog::MemoryDatabase oldModelDatabase(const QVector<Row> &rows)
{
    catalog::MemoryDatabase db;
    db.addTable("VQ", oldModelColumns(), rows);
    return db;
}

inline catalog::MemoryDatabase versionDatabase(const core::Variant &version = 20191)
{
    catalog::MemoryDatabase db;
    db.addTable("バージョン", columns({"Ver"}), {{version}});
    return db;
}

// A chosen database with one A, B and R model of 100 mm, a P model and an SP part.
inline catalog::MemoryDatabase chosenDatabase()
{
    const QStringList vq = ringModelColumnNames(true);
    const QStringList znt = pModelColumnNames();
    const QStringList sp = spColumnNames();
    catalog::MemoryDatabase db;
    db.addTable("VQ", columns(vq),
                {ringModel("100A", 100, vq.size()), ringModel("100B", 100, vq.size()), ringModel("100R", 100, vq.size())});
    db.addTable("ZNT", columns(znt), {numberedRow("P100", 100, znt.size())});
    db.addTable("SP金物", columns(sp), {numberedRow("SP100", 100, sp.size())});
    return db;
}

inline catalog::MemoryDatabase standardOldModels()
{
    return oldModelDatabase({oldModel("100J", 100), oldModel("100C", 100), oldModel("100S", 100), oldModel("100M", 100)});
}

// Marks of the catalogue in table order.
inline QStringList catalogueMarks()
{
    QVector<RingRecord> rows;
    const int n = gclsVelkor.Get_RingTable(rows);
    QStringList marks;
    for (int i = 1; i <= n; ++i)
        marks.append(rows[i].Mark);
    return marks;
}

inline std::optional<RingRecord> ringByMark(const QString &mark)
{
    RingRecord ring;
    if (gclsVelkor.Get_RingByMark(mark, ring) == 0)
        return std::nullopt;
    return ring;
}
