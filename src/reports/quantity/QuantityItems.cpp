/*
 * Builds the row items for each hole diameter in section 1. Build_QuantityGroup fills a
 * QuantityDiameterGroup in a fixed order: the ring models of the diameter's generation, then the
 * NG kinds, then the catalogue's own-mark rings of the matching type code. It records FirstNGIndex
 * and FirstOwnMarkIndex as it goes. Mark_CatalogueItems later sets Shown on the items whose name
 * is a catalogue mark.
 */
#include "reports/quantity/QuantityItems.h"

#include "core/NumberText.h"
#include "core/Text.h"

#include <QSet>

namespace modPrint {

namespace {

using core::q;

// Appends the item, so positions count up from 1 after the empty entry that Items starts with.
void add(QuantityDiameterGroup &g, const QString &name, bool ownMark = false)
{
    QuantityItem item;
    item.Name = name;
    item.IsOwnMark = ownMark;
    g.Items.append(item);
}

void appendOwnMarks(QuantityDiameterGroup &g, double d, quint8 typeCode, const QVector<RingRecord> &rings)
{
    for (const RingRecord &r : rings) {
        // Matches on an exact equality of the diameter and keeps the catalogue's order.
        if (r.TypeCode == typeCode && r.D == d)
            add(g, r.Mark, true);
    }
}

} // namespace

QVector<NGKind> QuantityNGKinds(bool withNNG)
{
    // Nine kinds always, with Axial as the tenth when withNNG is set.
    QVector<NGKind> kinds{NGKind::General, NGKind::Eccentricity, NGKind::WidthThickness, NGKind::Pitch,
                          NGKind::PitchEdge, NGKind::Shear, NGKind::BeamDepth, NGKind::Lh, NGKind::Plastic};
    if (withNNG)
        kinds << NGKind::Axial;
    return kinds;
}

QuantityDiameterGroup Build_QuantityGroup(double d, int generation, const QVector<RingRecord> &rings,
                                          const FloorRecord &project)
{
    QuantityDiameterGroup g;
    // Leaves Diameter at 0 and no items beyond the empty position 0.
    if (generation < 0 || generation > 3)
        return g;
    g.Diameter = d;
    const QString dt = core::NumberText(d);
    switch (generation) {
    case 0:
        for (const char *letter : {"J", "C", "S", "M"})
            add(g, dt + q(letter));
        break;
    case 1:
        // Two unnamed positions keep "NG" at position 5 as in generation 0.
        add(g, dt + q("A"));
        add(g, dt + q("B"));
        add(g, QString());
        add(g, QString());
        break;
    case 2:
        for (const char *letter : {"S", "R", "R+S", "B", "B+S"})
            add(g, dt + q(letter));
        break;
    case 3: {
        // Up to 300 mm, or where the catalogue holds the P ring, the P variant.
        bool pVariant = d <= 300;
        // The catalogue search runs only when the diameter alone has not already chosen the P
        // variant.
        for (int i = 0; !pVariant && i < rings.size(); ++i)
            pVariant = rings[i].Mark == q("P") + dt;
        if (project.UseTypeS == 1)
            add(g, dt + q("S"));
        if (pVariant) {
            add(g, q("P") + dt);
            if (project.UseTypeB == 1)
                add(g, dt + q("B"));
        } else {
            add(g, dt + q("R"));
            if (project.UseTypeRS == 1)
                add(g, dt + q("R+S"));
            if (project.UseTypeB == 1)
                add(g, dt + q("B"));
            if (project.UseTypeBS == 1)
                add(g, dt + q("B+S"));
        }
        break;
    }
    }
    // Counted before the NG kinds are appended. For example, generation 2 has five models, so "NG"
    // lands at position 6.
    g.FirstNGIndex = g.ItemCount() + 1;
    for (const NGKind kind : QuantityNGKinds(generation >= 2)) {
        add(g, NGKindText(kind));
        g.Items.last().Kind = kind;
    }
    switch (generation) {
    // Generation 0 appends no own-mark rings.
    case 0: g.FirstOwnMarkIndex = 0; break;
    case 1:
        // For example, two models, two unnamed places and nine NG kinds make 13 items, so the own
        // marks start at 14.
        g.FirstOwnMarkIndex = g.ItemCount() + 1;
        appendOwnMarks(g, d, 7, rings);
        break;
    case 2:
        g.FirstOwnMarkIndex = g.ItemCount() + 1;
        appendOwnMarks(g, d, 13, rings);
        break;
    case 3:
        g.FirstOwnMarkIndex = g.ItemCount() + 1;
        appendOwnMarks(g, d, 15, rings);
        break;
    }
    return g;
}

void Mark_CatalogueItems(QuantityGroupList &list, const QVector<RingRecord> &rings)
{
    QSet<QString> marks;
    for (const RingRecord &r : rings)
        marks.insert(r.Mark);
    for (QuantityDiameterGroup &g : list.Groups) {
        for (int i = 1; i <= g.ItemCount(); ++i) {
            // Unnamed items are never shown, so the two unnamed places of generation 1 stay
            // hidden.
            if (!g.Items[i].Name.isEmpty() && marks.contains(g.Items[i].Name))
                g.Items[i].Shown = true;
        }
    }
}

} // namespace modPrint
