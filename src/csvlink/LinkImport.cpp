/*
 * Builds a new project from the flagged rows of a read data-link file and leaves the project in
 * force untouched. A floor is created the first time its name appears, and a beam the first time
 * its (floor, mark, IDG) key appears. Every flagged row then adds its opening to the beam its key
 * maps to. A beam without a given load gets a provisional one from the study of its first opening.
 */
#include "csvlink/LinkImport.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/ModMain.h"

#include <QMap>

#include <stdexcept>

namespace modMain {

QString Format_Load1(double value)
{
    const double v = zPBCADProc::RoundEx(value, 1, 0);
    // RoundEx can yield -0.0 (e.g. -0.04). Since -0.0 == 0 holds, it is replaced by 0.0, so the
    // text is "0.0", never "-0.0".
    return QString::number(v == 0 ? 0.0 : v, 'f', 1);
}

std::unique_ptr<clsVELKORData> Import_LinkCsv(qint32 &version, const LinkImportSettings &settings,
                                              const LinkCsvData &data)
{
    // Fails before any store exists, so nothing half-built is returned.
    if (!data.anyImported())
        throw std::runtime_error("取り込むデータがありません。");
    version = 1240;
    auto store = std::make_unique<clsVELKORData>();
    store->setPrpExamineSys(true);
    store->Set_DataChanged(false);
    store->Set_LinkFlag(true);
    store->Set_LinkVer(data.Ver);

    modDummy::FloorValues given;
    given.PitchRatioS = settings.PitchS;
    given.PitchRatioSRC = settings.PitchSRC;
    given.MainU = settings.MainU;
    given.MainD = settings.MainD;
    given.SubU = settings.SubU;
    given.SubD = settings.SubD;
    given.UseTypeS = settings.UseS;
    given.UseTypeRS = settings.UseRS;
    given.UseTypeB = settings.UseB;

    QMap<QString, qint32> floors;
    // value(key, 0) gives 0 for a key not yet seen, which the loop takes as "create it"; later
    // rows with the same key reuse the stored id.
    QMap<std::tuple<qint32, QString, qint32>, qint32> beams;
    modDummy::RunCacheScope cache;
    for (const LinkRow &row : data.Rows) {
        if (!row.ImportFlag)
            continue;
        GirderRecord girder = row.Girder;
        SleeveRecord sleeve = row.Sleeve;
        // The floor record takes the settings' pitch factors, hole ratios and use types through
        // given.
        qint32 floorId = floors.value(row.FloorName, 0);
        if (floorId == 0) {
            FloorRecord floor;
            modDummy::Make_FloorData(*store, row.FloorName, data.Header2, data.Header1, floor, &given);
            floorId = store->Add_Floor(floor);
            floors.insert(row.FloorName, floorId);
        }
        girder.FloorID = floorId;
        const auto key = std::make_tuple(floorId, girder.GirderMark, row.IDG);
        qint32 girderId = beams.value(key, 0);
        if (girderId == 0) {
            // Only the row that creates the beam can set its load; later openings of the same beam
            // leave DirectW as it is.
            if (girder.UseDirectW == 0) {
                // The provisional load offered for correction: the study
                // of the first opening, on the beam's sections.
                GirderRecord studied = girder;
                Set_GirSectionData(studied);
                modDummy::SleeveEvaluation e;
                modDummy::Calc_SleeveAllRing(*store, {}, studied, sleeve, e);
                // With no candidate, DirectW keeps the 1.0 the row reader puts in when the file
                // gives no load.
                if (e.count() > 0) {
                    // W goes through three decimals, then one: 2.34567 becomes "2.346", then 2.3.
                    const double w = zPBComProc::CDblSafe(FormatRound3(e.Candidates.front().Result.W));
                    girder.DirectW = zPBComProc::CDblSafe(Format_Load1(w));
                }
            }
            girderId = store->Add_GirderNo(girder, row.Column3);
            beams.insert(key, girderId);
        }
        sleeve.GirderID = girderId;
        sleeve.FloorID = floorId;
        store->Add_SleeveNo(sleeve, row.Column1, row.Column2);
    }
    return store;
}

} // namespace modMain
