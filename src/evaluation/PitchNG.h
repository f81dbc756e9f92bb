#pragma once

#include "engine/PitchChecks.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

class clsVELKORData;

// The pitch verdict of one opening against its neighbours along the beam, and
// whether a position lies in a joint zone of the beam's ends.
namespace modDummy {

struct PitchNGInfo
{
    double NextPitch = 0;  // required centre distance to the next opening when that pair is NG
    bool PrevNG = false;
    double PrevPitch = 0;  // the same to the previous opening
    QString Governing;     // the governing term of a centre-distance NG ("1.5d")
};

// The pitch checks of one beam's openings, made once for all of them: Check
// gives for an opening of the beam what Chk_SleevePitchNGMain gives. The
// beam carries its section data (the rule reads its depth).
class BeamPitchCheck
{
public:
    BeamPitchCheck(const clsVELKORData &store, const GirderRecord &girder);
    // The same of the beam's openings as given (those the store holds, in
    // the beam's order), before they are stored.
    BeamPitchCheck(const clsVELKORData &store, const GirderRecord &girder, const QVector<SleeveRecord> &sleeves);
    quint8 Check(qint32 sleeveId, QString &ngText, PitchNGInfo &info) const;

private:
    quint8 m_axialPL;
    double m_depth;
    quint8 m_src;
    modVelkorCalc::PitchSettings m_settings;
    QVector<qint32> m_ids;  // the openings found, in the beam's order
    QVector<QString> m_marks;
    QVector<modVelkorCalc::PitchNGRecord> m_ng;
};

// The reported code: 0 none, 7 centre distance, 8 clear distance. ngText
// becomes "P_NG" with "↑" (the previous opening) or "↓" (the next one) when
// a pair of the opening is NG, and is left as it came otherwise. A centre
// distance NG with the previous opening wins, else any NG with the next one.
quint8 Chk_SleevePitchNGMain(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                             QString &ngText, PitchNGInfo &info);
// The same without the distances.
quint8 Chk_SleevePitchNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                         QString &ngText, QString &governing);

// True when position lies within the start joint distance ltS of the start
// (side 1) or within the finish joint distance (ltE when finishGiven is 1,
// else ltS) of the finish end (side 2); bounds inclusive.
bool Chk_PosInZone(double position, double ltS, double ltE, quint8 finishGiven, double span, quint8 &side);
// The test for a stored opening of its beam.
bool Chk_SleevePosRange(const GirderRecord &girder, const SleeveRecord &sleeve);

// The pitch settings of the project (floor 1).
modVelkorCalc::PitchSettings PitchSettingsOf(const clsVELKORData &store);

} // namespace modDummy
