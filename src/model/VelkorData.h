#pragma once

#include "model/records/GirderSleeveSnapshot.h"
#include "model/para/NullDrawingTarget.h"
#include "model/records/IdIndex.h"
#include "model/records/ProjectTables.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The one open project: floors, beams, openings, the assist entities of the
// drawing-reading tool, the project NG list, the ID and number counters and
// the modified flag.
//
// Records move by value: getters hand out full copies, edits hand a copy back
// and the store replaces its own by ID. IDs come from counters that only grow,
// so an ID is never given twice.
//
// Positions ("by index") are 1-based as the callers count them: 1 to the
// count. Lists inside records are 0-based (see IdList.h).
//
// The store always works in its plain mode: the drawing-tool mode, in which it
// would keep a drawing file per floor and draw every change, is not built.
// prpExamineSys is kept as a property for the callers that set it.
class clsVELKORData
{
public:
    clsVELKORData();

    // --- modes -------------------------------------------------------------
    bool prpExamineSys() const { return m_examineSys; }
    void setPrpExamineSys(bool on) { m_examineSys = on; }
    // True while File > Open reads a project: the reader may switch the ring
    // database.
    bool prpChangeMDBFile() const { return m_changeMdbFile; }
    void setPrpChangeMDBFile(bool on) { m_changeMdbFile = on; }

    // --- project settings kept in floor record 1 ----------------------------
    void pmtd_Edit_VelkorSelectMode(qint16 vintVelkorSelectMode);
    void pmtd_Edit_VelkorKataPinMode(qint16 vintKataPinMode);

    quint8 Get_WebWTRatioCheck() const;
    quint8 Get_DepthCheck() const;
    quint8 Get_UltimateCheck() const;
    quint8 Get_UseTypeB() const;
    quint8 Get_UseTypeS() const;
    quint8 Get_UseTypeRS() const;
    quint8 Get_UseTypeBS() const;
    quint8 Get_PlasticZoneGiven() const;
    double Get_PlasticZone_D() const;
    double Get_PlasticZone_L0() const;
    double Get_PlasticZoneValue() const;
    qint16 Get_VelkorSelectMode() const;
    qint16 Get_KataPinMode() const;
    quint8 Get_NGNoDisp() const;
    double Get_UltimateFactor() const;
    double Get_CheckRatio() const;
    double Get_ShearFactor() const;

    // Whether a beam considers the plastic zone. The first form takes one
    // leading value it does not read (its callers pass the beam's Structure).
    bool Chk_PlasticZone(qint32 ignored, quint8 kind, quint8 supportCode, quint8 beamChoice) const;
    bool Chk_PlasticZone2(quint8 kind, quint8 supportCode, quint8 beamChoice) const;

    // Generation code floor 1 holds for a hole diameter; a diameter that is
    // not one of the fifteen reads the 600 mm slot. 0 without a floor.
    quint8 Get_RingGenerationBySize(double diameter) const;
    // Generation of a ring type code.
    static quint8 Get_RingGeneration(qint32 typeCode);
    // Whether a catalogue model of nominal diameter d and this type code may
    // be used under floor 1's generation choice.
    bool Chk_RingModelUsable(double d, qint32 typeCode) const;
    // The usable models of a catalogue ring table. Follows the catalogue's
    // own convention for ring tables: rows 1..count, slot 0 unused, in
    // table and out. Gives the number of models put out (0 without a floor).
    template <class Ring>
    qint32 Get_RingModelList(const QVector<Ring> &table, qint32 count, QVector<Ring> &out) const;

    // --- NG numbers and labels ---------------------------------------------
    // Gives an opening that needs one the next NG serial number (1..9999,
    // 1 after 9999). The modified flag is not touched.
    bool Get_NG_CountNo(qint32 ringTypeCode, quint8 ngCode, qint32 &ngNo);
    QString Get_NGLabel(const SleeveRecord &sleeve, quint8 withNumber) const;

    // --- data file -----------------------------------------------------------
    // Loads a project data file (built with the reader, in its own file).
    qint32 Read_DataFile(bool adjustHeights, qint32 &reserved, const QString &path,
                         qint32 &fileVersion, qint32 &dbVersionAtSave, bool &dbChanged);
    // The same on the text of a data file already read and decoded.
    qint32 Read_DataText(qint32 &reserved, const QString &text, qint32 &fileVersion, qint32 &dbVersionAtSave,
                         bool &dbChanged);
    // Saves the project as a data file of the current version. Openings
    // without a beam are dropped first. Gives 0, or 1 when the file could not
    // be written (the previous file then stays, and the modified flag too).
    qint32 Write_DataFile(const QString &path, qint32 dbVersion);
    // The text of a String value read as a whole line (see DataFileText.h).
    static QString Get_UnquotedText(const QString &text);

    // --- floors --------------------------------------------------------------
    qint32 Get_FloorCount() const { return qint32(m_tables.floors.size()); }
    qint32 Add_Floor(FloorRecord &floor);
    FloorRecord Get_FirstFloor() const;
    bool Get_Floor(qint32 key, FloorRecord &floor, bool byIndex = false) const;
    bool Edit_Floor(const FloorRecord &floor, bool mark);
    bool Del_Floor(qint32 floorId);

    // --- beams ---------------------------------------------------------------
    qint32 Get_GirderCount() const { return qint32(m_tables.girders.size()); }
    // applyDefaults fills the beam's defaults by kind first
    // (VELKOR_Para::Set_GirderDefault); no caller of this system sets it.
    qint32 Add_GirderNo(GirderRecord &girder, qint32 girderNo, const zKVF5 *draw = nullptr,
                        bool applyDefaults = false);
    qint32 Add_Girder(GirderRecord &girder, const zKVF5 *draw = nullptr, bool applyDefaults = false);
    bool Get_GirderByIndex(qint32 position, GirderRecord &girder) const;
    // "beam position-opening position" of an opening on the beam's floor
    // (3-2 for the second opening of the floor's third beam); empty when the
    // opening is not in the beam's list.
    QString Get_SleeveLabel(const GirderRecord &girder, qint32 sleeveId, qint32 &sleevePosition,
                            qint32 &girderPosition) const;
    bool Get_Girder(qint32 key, GirderRecord &girder, bool byIndex = false) const;
    bool Edit_GirderByIndex(qint32 position, const GirderRecord &girder, bool mark);
    bool Edit_Girder(const GirderRecord &girder, bool mark);
    // With a drawing target the beam's openings go too; without one they stay
    // in the opening table, listed by no beam, until the next save.
    bool Del_Girder(qint32 girderId, const zKVF5 *draw = nullptr);

    // --- openings ------------------------------------------------------------
    qint32 Get_SleeveCount() const { return qint32(m_tables.sleeves.size()); }
    qint32 Add_SleeveNo(SleeveRecord &sleeve, qint32 no1, qint32 no2, const zKVF5 *draw = nullptr);
    qint32 Add_Sleeve(SleeveRecord &sleeve, const zKVF5 *draw = nullptr);
    // Appends the record as it is, ID and numbers kept, without entering it
    // in its beam's list. A record whose ID is not positive or already taken
    // is refused, and later adds never give its ID again.
    bool Add_SleeveRaw(const SleeveRecord &sleeve);
    bool Get_Sleeve(qint32 key, SleeveRecord &sleeve, bool byIndex = false) const;
    // The openings the beam lists, in its order; an ID the store does not
    // hold adds nothing.
    QVector<SleeveRecord> Get_SleevesOf(const GirderRecord &girder) const;
    // Every stored opening marks the project modified, whatever mark says:
    // its beam's list of openings is re-sorted by position.
    bool Edit_Sleeve(const SleeveRecord &sleeve, const zKVF5 *draw, bool mark);
    bool Edit_SleeveByIndex(qint32 position, const SleeveRecord &sleeve, const zKVF5 *draw, bool mark);
    // Copies only NGCode, NoteText1 and NoteText2; the modified flag stays.
    bool Edit_SleeveNGInfo(const SleeveRecord &sleeve);
    bool Del_Sleeve(qint32 sleeveId, const zKVF5 *draw = nullptr);

    // --- flags ---------------------------------------------------------------
    void Set_LinkFlag(bool on) { m_linkFlag = on; }
    bool Get_LinkFlag() const { return m_linkFlag; }
    void Set_LinkVer(double version) { m_linkVer = version; }
    double Get_LinkVer() const { return m_linkVer; }
    void Set_DataChanged(bool changed) { m_dataChanged = changed; }
    bool Get_DataChanged() const { return m_dataChanged; }

    // --- assist entities and NG list: loaded and saved only -------------------
    const QVector<AssistLineRecord> &AssistLines() const { return m_tables.assistLines; }
    const QVector<AssistCircleRecord> &AssistCircles() const { return m_tables.assistCircles; }
    const QVector<AssistArcRecord> &AssistArcs() const { return m_tables.assistArcs; }
    const QVector<AssistTextRecord> &AssistTexts() const { return m_tables.assistTexts; }
    qint32 AssistIDCounter() const { return m_tables.assistIdCounter; }
    void setAssistEntities(QVector<AssistLineRecord> lines, QVector<AssistCircleRecord> circles,
                           QVector<AssistArcRecord> arcs, QVector<AssistTextRecord> texts,
                           qint32 idCounter);

    const QVector<NGInfoEntry> &NGInfo() const { return m_tables.ngInfo; }
    qint32 NGInfoValue() const { return m_tables.ngInfoValue; }
    void setNGInfo(QVector<NGInfoEntry> entries, qint32 value);
    qint32 NGSerialCounter() const { return m_tables.ngSerial; }

    // --- beam order ------------------------------------------------------------
    // Swaps a beam with its neighbour among the beams of its own floor
    // (direction 1 up, 2 down); False at the floor's ends.
    bool Edit_GirderUpDown(qint32 girderId, quint8 direction);
    GirderSleeveSnapshot Get_GirderSleeveSnapshot() const;
    void Set_GirderSleeveSnapshot(const GirderSleeveSnapshot &snapshot);
    // Re-creates the floor's beams sorted by mark (key kind 0) or grid lines
    // (1); every beam and opening of the floor gets a new ID, keeping its
    // numbers.
    void Sort_FloorGirders(qint32 floorId, quint8 keyKind, const zKVF5 *draw = nullptr);
    // Orders runs of equal raw keys by beam kind (0, 1, 2); the lists are in
    // the order of the padded-key sort and of equal length.
    static IdList Sort_GirderRuns(const IdList &ids, const QStringList &rawKeys,
                                  const QVector<quint8> &kinds);

private:
    // Empties every table and counter; flags and modes stay.
    void initialise();
    qint32 Add_GirderCore(GirderRecord &girder, bool keepNumber, qint32 girderNo, const zKVF5 *draw,
                          bool applyDefaults);
    qint32 Add_SleeveCore(SleeveRecord &sleeve, bool keepNumbers, qint32 no1, qint32 no2,
                          const zKVF5 *draw);
    void sortSleeveIds(IdList &ids) const;
    int floorIndex(qint32 floorId) const;
    int girderIndex(qint32 girderId) const;
    int sleeveIndex(qint32 sleeveId) const;
    const FloorRecord *firstFloor() const;

    ProjectTables m_tables;
    // Positions by ID of the beam and opening tables; every change of a
    // table's shape calls tablesChanged().
    IdIndex m_girderIndex;
    IdIndex m_sleeveIndex;
    void tablesChanged()
    {
        m_girderIndex.invalidate();
        m_sleeveIndex.invalidate();
    }

    bool m_dataChanged = false;
    bool m_linkFlag = false;
    double m_linkVer = 0;
    bool m_examineSys = false;
    bool m_changeMdbFile = false;
};

template <class Ring>
qint32 clsVELKORData::Get_RingModelList(const QVector<Ring> &table, qint32 count,
                                        QVector<Ring> &out) const
{
    out.clear();
    out.resize(1); // slot 0 unused
    if (m_tables.floors.isEmpty())
        return 0;
    for (qint32 i = 1; i <= count && i < table.size(); ++i) {
        if (Chk_RingModelUsable(table[i].D, table[i].TypeCode))
            out.append(table[i]);
    }
    return qint32(out.size() - 1);
}

// The floors in tab order: for each position 1 to the floor count, the first
// floor whose OrderNo is that position; a position no floor holds is left out.
QVector<FloorRecord> FloorsInTabOrder(const clsVELKORData &store);
