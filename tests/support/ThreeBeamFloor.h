#pragma once

#include "model/VelkorData.h"

#include <QList>

#include <utility>

// The floor of three beams the beam-list tests work on: the project's beam
// G1 as the test set it, then G2 and G3, copies of it with openings of their
// own.
namespace testsupport {

struct OpeningAt
{
    double Position = 0;
    double Diameter = 0;
};

// Adds G2 and G3 after G1 (model): copies of it without its openings, each
// with an opening made from the template opening at each place given. Their
// IDs, G2's first.
inline IdList AddBeamsG2AndG3(clsVELKORData &store, const GirderRecord &model, const SleeveRecord &opening,
                              const QList<OpeningAt> &g2, const QList<OpeningAt> &g3)
{
    IdList ids;
    for (const auto &[mark, openings] : {std::pair{"G2", g2}, std::pair{"G3", g3}}) {
        GirderRecord beam = model;
        beam.GirderMark = QString::fromUtf8(mark);
        beam.SleeveIDs.clear();
        const qint32 id = store.Add_Girder(beam);
        for (const OpeningAt &at : openings) {
            SleeveRecord s = opening;
            s.GirderID = id;
            s.Position = at.Position;
            s.Diameter = at.Diameter;
            store.Add_Sleeve(s);
        }
        ids << id;
    }
    return ids;
}

} // namespace testsupport
