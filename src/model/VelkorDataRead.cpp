// The reader of the project data file.
#include "model/VelkorData.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/CatalogLoader.h"
#include "core/File.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "model/file/DataFileReadResult.h"
#include "model/file/DataFileReader.h"
#include "model/para/ToolDataFolder.h"
#include "state/Globals.h"

using namespace model;

namespace {

const QString kDb13 = QStringLiteral("Data_new_13.mdb");
const QString kDb14 = QStringLiteral("Data_new_14.mdb");

QSet<QString> catalogueRingMarks()
{
    QVector<RingRecord> rows;
    const int count = gclsVelkor.Get_RingTable(rows);
    QSet<QString> marks;
    for (int i = 1; i <= count && i < rows.size(); ++i)
        marks.insert(rows[i].Mark);
    return marks;
}

void switchDatabase(const QString &fileName)
{
    gstrDBFileName = fileName;
    gstrDBFilePath = core::programFolder() + fileName;
    modMain::Read_VelkorDB();
}

// File > Open: the project's generation choice of the 100 mm slot decides
// the product line and the ring database. Gives the database to switch to,
// or nothing.
std::optional<QString> databaseForOpen(quint8 generation, qint16 edition)
{
    const QString &newest = gstrNewestDBFileName;
    const QString &inUse = gstrDBFileName;
    const int methodBefore = gintMethodType;
    switch (generation) {
    case 1:
        gintMethodType = 3;
        if (inUse == kDb14 || inUse == newest)
            return kDb13;
        return std::nullopt;
    case 2:
        gintMethodType = 3;
        if (methodBefore == 4 || inUse == kDb13)
            return edition < 17 ? kDb14 : newest;
        if (inUse == newest && edition < 17)
            return kDb14;
        if (inUse == kDb14 && edition >= 17)
            return newest;
        return std::nullopt;
    case 3:
        gintMethodType = 4;
        if (methodBefore == 3 || inUse == kDb13 || inUse == kDb14)
            return newest;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Insertion: a ring the catalogue lacks asks for another database, then the
// inserted floors are fitted to the database in use. Gives whether the
// database was switched.
bool fitInsertedProject(QVector<FloorRecord> &floors, bool missingRing)
{
    const quint8 generation = floors.front().RingGeneration[0];
    const qint16 edition = floors.front().VelkorSelectMode;
    bool switched = false;
    if (missingRing) {
        if (gstrDBFileName != kDb13)
            switchDatabase(kDb13);
        else
            switchDatabase(edition < 17 ? kDb14 : gstrNewestDBFileName);
        switched = true;
    }

    const quint8 wanted = gstrDBFileName == kDb13 ? 1 : (gintMethodType == 4 ? 3 : 2);
    if (generation != wanted) {
        FloorRecord &first = floors.front();
        first.RingGeneration.fill(wanted);
        first.VelkorSelectMode = qint16(gintVelkorSelectMode);
        first.KataPinMode = qint16(gintKataPinMode);
        for (qsizetype i = 1; i < floors.size(); ++i) {
            floors[i].RingGeneration = first.RingGeneration;
            floors[i].VelkorSelectMode = first.VelkorSelectMode;
            floors[i].KataPinMode = first.KataPinMode;
        }
    }
    return switched;
}

} // namespace

qint32 clsVELKORData::Read_DataFile(bool /*adjustHeights*/, qint32 &reserved, const QString &path,
                                    qint32 &fileVersion, qint32 &dbVersionAtSave, bool &dbChanged)
{
    // The drawing-tool height adjustments that adjustHeights asks for serve
    // data of the drawing-reading tool only; no caller here asks for them.
    dbChanged = false;
    initialise();
    // Whatever the outcome, the store holds nothing unsaved of its own.
    m_dataChanged = false;

    QString source = path;
    if (!m_examineSys) {
        const QString folder = ToolDataFolder();
        zPBFile().MakeFolder(folder);
        source = folder + QStringLiteral("VELKORData.dat");
    }

    QString text;
    switch (core::TextFile::readText(source, text)) {
    case core::FileStatus::Ok:
        break;
    case core::FileStatus::Missing:
        return kDataFileMissing;
    default:
        return kDataFileDamaged;
    }
    return Read_DataText(reserved, text, fileVersion, dbVersionAtSave, dbChanged);
}

qint32 clsVELKORData::Read_DataText(qint32 &reserved, const QString &text, qint32 &fileVersion,
                                    qint32 &dbVersionAtSave, bool &dbChanged)
{
    dbChanged = false;
    initialise();
    m_dataChanged = false;

    DataFileContent c;
    switch (ReadDataFileText(text, catalogueRingMarks(), m_examineSys, c)) {
    case DataFileParse::Read:
        break;
    case DataFileParse::NotAProject:
        return kDataFileNotAProject;
    case DataFileParse::Damaged:
        return kDataFileDamaged;
    }

    m_tables = std::move(c.tables);
    tablesChanged();

    fileVersion = c.fileVersion;
    if (c.dbVersionAtSave)
        dbVersionAtSave = *c.dbVersionAtSave;
    reserved = c.reserved;

    // The ring database the project was made with.
    if (!m_tables.floors.isEmpty()) {
        if (m_changeMdbFile) {
            gintKataPinMode = m_tables.floors.front().KataPinMode;
            const std::optional<QString> target =
                databaseForOpen(m_tables.floors.front().RingGeneration[0], m_tables.floors.front().VelkorSelectMode);
            if (target) {
                switchDatabase(*target);
                dbChanged = true;
            }
        } else if (fitInsertedProject(m_tables.floors, c.missingRing)) {
            dbChanged = true;
        }
    }

    // Openings without a ring, or NG, that have no NG number yet get one.
    for (SleeveRecord &s : m_tables.sleeves)
        Get_NG_CountNo(s.RingNo, s.NGCode, s.NGNo);

    // Older versions did not keep a beam's openings in position order: each
    // beam's list is sorted once.
    if (c.fileVersion < 1261) {
        for (GirderRecord &g : m_tables.girders)
            sortSleeveIds(g.SleeveIDs);
    }

    m_dataChanged = false;
    return kDataFileRead;
}
