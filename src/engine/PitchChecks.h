#pragma once

#include <QString>
#include <QVector>

// The distances neighbouring openings of a beam must keep: the centre
// distance P and the clear distance P' between the outer edges of their rings.
namespace modVelkorCalc {

struct PitchNGRecord
{
    qint32 Index = 0;  // the pair (Index, Index + 1), from 1
    quint8 Code = 0;   // 7 centre distance, 8 clear distance
    QString Text;      // code 7: the governing term ("1.5d", "2D", "300")

    friend bool operator==(const PitchNGRecord &, const PitchNGRecord &) = default;
};

// The pitch settings of the project.
struct PitchSettings
{
    double kd = 1.5;   // on the mean ring size, steel beams
    double kD = 0;     // on the beam depth
    double Pmin = 0;   // fixed least centre distance, mm
    double kSRC = 3.0; // on the mean ring size, SRC beams
};

// Every neighbouring pair of the openings (positions ascending, marks of
// their rings, both 1..n in slots 0..n-1) against the required distances;
// the NG pairs in ascending order, at most one record a pair. Pairs with a
// mark the catalogue does not hold are left out. Returns the count.
int Chk_SleevePitch(quint8 axialPL, double D, const QVector<double> &positions, const QVector<QString> &marks,
                    quint8 src, const PitchSettings &settings, QVector<PitchNGRecord> &ngList);

// The required centre distance of the pair (first, second), from 1, as one
// number: the largest of the ring-size terms and the clear-distance term;
// 0 when a place or a mark is unknown.
double Calc_PairPitch(quint8 axialPL, double D, int first, int second, const QVector<QString> &marks, quint8 src,
                      const PitchSettings &settings);

} // namespace modVelkorCalc
