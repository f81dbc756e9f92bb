/*
 * Runs the pitch rule once for all openings of one beam and then answers per opening. The
 * constructor collects IDs, positions and ring marks in the beam's order, and Chk_SleevePitch
 * fills the list of NG pairs. Check then picks the pairs that touch one opening, chooses the
 * reported code and text, and computes the required distances for the NG sides. The pitch settings
 * always come from floor 1. Chk_PosInZone tests a position against the joint zones at the beam's
 * two ends.
 */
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

BeamPitchCheck::BeamPitchCheck(const clsVELKORData &store, const GirderRecord &girder)
    : BeamPitchCheck(store, girder, store.Get_SleevesOf(girder))
{
}

BeamPitchCheck::BeamPitchCheck(const clsVELKORData &store, const GirderRecord &girder,
                               const QVector<SleeveRecord> &sleeves)
    : m_axialPL(girder.AxialPL), m_depth(girder.SectionCentre.H), m_src(girder.Structure == 1 ? 0 : 1),
      m_settings(PitchSettingsOf(store))
{
    QVector<double> positions;
    for (const SleeveRecord &s : sleeves) {
        m_ids.append(s.SleeveID);
        positions.append(s.Position);
        // A stored ring gives its own mark. Otherwise a mark is made from the diameter and the NG
        // ring type, so openings without a ring still take part in the check.
        m_marks.append(s.RingNo > 0 ? s.RingMark : modVelkor::Get_RingMark(s.Diameter, quint8(s.NGRingType), QString()));
    }
    modVelkorCalc::Chk_SleevePitch(m_axialPL, m_depth, positions, m_marks, m_src, m_settings, m_ng);
}

quint8 BeamPitchCheck::Check(qint32 sleeveId, QString &ngText, PitchNGInfo &info) const
{
    info = PitchNGInfo{};
    // The position (from 1) of the opening's last entry in the beam; 0 none.
    const int idx = int(m_ids.lastIndexOf(sleeveId)) + 1;
    quint8 reported = 0;
    bool nextNG = false;
    for (const modVelkorCalc::PitchNGRecord &r : m_ng) {
        // A record with Index k concerns the places k and k+1 (from 1). For the opening at idx 3,
        // Index 2 is the pair with the previous opening and Index 3 the pair with the next one.
        const bool previous = r.Index + 1 == idx;
        const bool next = !previous && r.Index == idx;
        if (!previous && !next)
            continue;
        if (previous)
            info.PrevNG = true;
        else
            nextNG = true;
        // After a code 7 is reported, later records only set the side flags. Any other code is
        // overwritten by a later record. For example, next code 8 followed by previous code 7
        // gives 7 with "↑", and so does the reverse order.
        if (reported == 7)
            continue;
        ngText = modVelkorCalc::Get_NGName(r.Code) + (previous ? QStringLiteral("↑") : QStringLiteral("↓"));
        reported = r.Code;
        if (r.Code == 7)
            info.Governing = r.Text;
    }
    // Required distances are computed only for the sides that are NG, using the same marks and
    // settings as the check.
    if (info.PrevNG)
        info.PrevPitch = modVelkorCalc::Calc_PairPitch(m_axialPL, m_depth, idx - 1, idx, m_marks, m_src, m_settings);
    if (nextNG)
        info.NextPitch = modVelkorCalc::Calc_PairPitch(m_axialPL, m_depth, idx, idx + 1, m_marks, m_src, m_settings);
    return reported;
}

quint8 Chk_SleevePitchNGMain(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                             QString &ngText, PitchNGInfo &info)
{
    // Each call checks the whole beam again. To check several openings of one beam, build one
    // BeamPitchCheck and call Check for each opening.
    return BeamPitchCheck(store, girder).Check(sleeve.SleeveID, ngText, info);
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
    // The finish-end distance is the finish end's own distance only when finishGiven is 1.
    const double m = finishGiven == 1 ? ltE : ltS;
    // A distance of 0 switches that side's zone off. The start is tested first, so where the zones
    // overlap, side 1 wins. For example, with ltS 500, finish distance 500 and span 6000, a
    // position of 300 gives side 1 and 5600 gives side 2.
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
