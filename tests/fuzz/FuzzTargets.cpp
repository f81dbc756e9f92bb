/*
 * Implements the fuzz entry points. Each writes the input's bytes to a file in a per-process
 * scratch folder and hands that path to the real reader, since the readers take paths, not
 * buffers. Most targets first reset the program's globals and route reader messages to a recording
 * sink that is emptied on each call, so one input's state does not carry into the next. Every
 * target returns 0 and drops the reader's results; only crashes or sanitizer reports count.
 */
#include "FuzzTargets.h"

#include "catalog/CatalogLoader.h"
#include "catalog/JetDatabase.h"
#include "core/ProgramFolder.h"
#include "csvlink/LinkCsvReader.h"
#include "csvlink/LinkImport.h"
#include "csvlink/LinkImportRules.h"
#include "csvlink/ProjectCsv.h"
#include "model/para/ParaIni.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <exception>

namespace fuzz {

namespace {

// One scratch folder per process; each input overwrites its own file there.
const QString &scratch()
{
    // Static, so the folder is created on the first call, lives for the whole process and is
    // removed when the process exits.
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

void writeFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    // Truncate makes sure a short input does not keep the tail of a longer one written to the same
    // file before it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

// Messages of the readers are answered and dropped.
state::RecordingMessageSink &quietSink()
{
    static state::RecordingMessageSink sink;
    // Cleared on every call, so the recorded messages do not pile up across many inputs.
    sink.messages.clear();
    return sink;
}

} // namespace

int ProjectFile(const std::uint8_t *data, std::size_t size)
{
    state::ScopedMessageSink sink(quietSink());
    state::ResetGlobals();
    // Generation codes in the file must not reload a catalogue here.
    gstrNewestDBFileName = QStringLiteral("newest.mdb");
    gstrDBFileName = QStringLiteral("other.mdb");
    gintMethodType = 0;
    const QString path = scratch() + QStringLiteral("project.dat");
    writeFile(path, data, size);
    clsVELKORData store;
    store.setPrpExamineSys(true);
    // Out-parameters of Read_DataFile; their values after the read are never looked at.
    qint32 reserved = 0, version = 0, dbVersion = 0;
    bool changed = false;
    store.Read_DataFile(false, reserved, path, version, dbVersion, changed);
    return 0;
}

int ParaIni(const std::uint8_t *data, std::size_t size)
{
    const QString name = QStringLiteral("VELKORPara_2.ini");
    writeFile(scratch() + name, data, size);
    ParaRecord para;
    modKVVELKORConnect::Read_ParaIni(para, scratch(), name);
    return 0;
}

int JetCatalog(const std::uint8_t *data, std::size_t size)
{
    state::ScopedMessageSink sink(quietSink());
    const QString name = QStringLiteral("Data_new_20.mdb");
    const QString path = scratch() + name;
    writeFile(path, data, size);

    // tableNames gives no value when the file cannot be listed, and then no table is read.
    const catalog::JetDatabase db(path, QString());
    if (const std::optional<QStringList> tables = db.tableNames()) {
        for (const QString &table : *tables)
            db.readTable(table);
    }

    // The loader with the input as the chosen ring database; the version
    // database is absent, which the loader reports and survives.
    core::setProgramFolder(scratch());
    state::ResetGlobals();
    gstrDBFileName = name;
    gstrNewestDBFileName = name;
    gintMethodType = 4;
    modMain::Read_VelkorDB();
    // Restores the empty program folder, so later targets or tests in the same process do not look
    // in the scratch folder.
    core::setProgramFolder(QString());
    return 0;
}

int LinkCsv(const std::uint8_t *data, std::size_t size)
{
    state::ScopedMessageSink sink(quietSink());
    state::ResetGlobals();
    // Loaded after ResetGlobals, which would otherwise overwrite them, so the reader and the
    // import run with filled parameters.
    modKVVELKORConnect::Set_ParaDefaults(gudtPara);
    const QString path = scratch() + QStringLiteral("link.csv");
    writeFile(path, data, size);
    // The same size list goes with every input, so only the file's bytes vary between runs.
    const QVector<double> sizes{100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700};
    // A refused file or a file without rows is an answer, not a failure.
    try {
        const modMain::LinkCsvData rows = modMain::Read_LinkCsv(path, sizes);
        const csvlink::ImportCheck check(rows.Rows);
        // Each row's notices are built and thrown away, which also runs the check's per-row code.
        for (int i = 0; i < check.count(); ++i)
            check.rowNotices(i);
        qint32 version = 0;
        // The import runs only when anyImported reports a row, so a file without usable rows stops
        // after the check.
        if (rows.anyImported())
            modMain::Import_LinkCsv(version, {}, rows);
    } catch (const std::exception &) {
    }
    return 0;
}

int ProjectCsv(const std::uint8_t *data, std::size_t size)
{
    state::ScopedMessageSink sink(quietSink());
    state::ResetGlobals();
    const QString path = scratch() + QStringLiteral("project.csv");
    writeFile(path, data, size);
    // An exception from the reader counts as a refused file, as in LinkCsv.
    try {
        qint32 version = 0;
        modMain::Read_ProjectCsv(path, version);
    } catch (const std::exception &) {
    }
    return 0;
}

} // namespace fuzz
