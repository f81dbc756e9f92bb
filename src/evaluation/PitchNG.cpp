#include "evaluation/PitchNG.h"

#include "catalog/RingTypes.h"
#include "engine/ResultCodes.h"
#include "model/VelkorData.h"

namespace modDummy {

modVelkorCalc::PitchSettings PitchSettingsOf(const clsVELKORData &store)
{
    const FloorRecord first = store.Get_FirstFloor();
    modVelkorCalc::PitchSettings s;
    s.kd = first.PitchRatioS;
    s.kD = first.PitchDepthRatioS;
    s.Pmin = first.PitchValueS;
    s.kSRC = first.PitchRatioSRC;
    return s;
}

quint8 Chk_SleevePitchNGMain(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                             QString &ngText, PitchNGInfo &info)
{
    info = PitchNGInfo{};
    QVector<double> positions;
    QVector<QString> marks;
    int idx = 0;
    for (qint32 id : girder.SleeveIDs) {
        SleeveRecord s;
        if (!store.Get_Sleeve(id, s))
            continue;
        positions.append(s.Position);
        marks.append(s.RingNo > 0 ? s.RingMark : modVelkor::Get_RingMark(s.Diameter, quint8(s.NGRingType), QString()));
        if (s.SleeveID == sleeve.SleeveID)
            idx = int(positions.size());
    }
    const quint8 src = girder.Structure == 1 ? 0 : 1;
    const modVelkorCalc::PitchSettings settings = PitchSettingsOf(store);
    const double D = girder.SectionCentre.H;
    QVector<modVelkorCalc::PitchNGRecord> ng;
    modVelkorCalc::Chk_SleevePitch(girder.AxialPL, D, positions, marks, src, settings, ng);

    quint8 reported = 0;
    bool nextNG = false;
    for (const modVelkorCalc::PitchNGRecord &r : std::as_const(ng)) {
        const bool previous = r.Index + 1 == idx;
        const bool next = !previous && r.Index == idx;
        if (!previous && !next)
            continue;
        if (previous)
            info.PrevNG = true;
        else
            nextNG = true;
        if (reported == 7)
            continue;
        ngText = modVelkorCalc::Get_NGName(r.Code) + (previous ? QStringLiteral("↑") : QStringLiteral("↓"));
        reported = r.Code;
        if (r.Code == 7)
            info.Governing = r.Text;
    }
    if (info.PrevNG)
        info.PrevPitch = modVelkorCalc::Calc_PairPitch(girder.AxialPL, D, idx - 1, idx, marks, src, settings);
    if (nextNG)
        info.NextPitch = modVelkorCalc::Calc_PairPitch(girder.AxialPL, D, idx, idx + 1, marks, src, settings);
    return reported;
}

quint8 Chk_SleevePitchNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                         QString &ngText, QString &governing)
{
    PitchNGInfo info;
    const quint8 code = Chk_SleevePitchNGMain(store, girder, sleeve, ngText, info);
    governing = info.Governing;
    return code;
}

bool Chk_PosInZone(double position, double ltS, double ltE, quint8 finishGiven, double span, quint8 &side)
{
    side = 0;
    const double m = finishGiven == 1 ? ltE : ltS;
    if (ltS > 0 && position <= ltS) {
        side = 1;
        return true;
    }
    if (m > 0 && position >= span - m) {
        side = 2;
        return true;
    }
    return false;
}

bool Chk_SleevePosRange(const GirderRecord &girder, const SleeveRecord &sleeve)
{
    quint8 side = 0;
    return Chk_PosInZone(sleeve.Position, girder.JointDistStart, girder.JointDistEnd, girder.JointDistEndOwn,
                         girder.Span, side);
}

} // namespace modDummy
