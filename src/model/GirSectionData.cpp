/*
 * Fills a beam's centre, start and end section slots, each from its own part's size kind, size
 * text and grade texts. Rolled kinds copy dimensions from the catalog lookup, and the built-up
 * kind parses them from the text. Every kind then marks the slot as set and takes the material
 * codes of its two grades.
 */
#include "model/GirSectionData.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RolledSections.h"
#include "core/ComProc.h"

#include <QStringList>

namespace {

bool getRolledSection(int series, const QString &size, SectionRecord &section)
{
    // On a miss nothing is written, so the slot keeps its earlier dimensions.
    const auto row = catalog::findRolledSection(series, size);
    if (!row)
        return false;
    section.H = row->H;
    section.B = row->B;
    section.Tw = row->Tw;
    section.Tf = row->Tf;
    section.R = row->R;
    return true;
}

// The first four parts of "H*B*tw*tf"; a missing part leaves its field.
void setBuiltUpDimensions(const QString &size, SectionRecord &section)
{
    // Example: "600*200*12*25" sets H 600, B 200, Tw 12 and Tf 25; "600*200" sets only H and B; an
    // empty text sets nothing, and parts past the fourth are ignored.
    const QStringList parts = size.isEmpty() ? QStringList() : size.split(QLatin1Char('*'));
    double *fields[] = {&section.H, &section.B, &section.Tw, &section.Tf};
    for (int i = 0; i < parts.size() && i < 4; ++i)
        *fields[i] = zPBComProc::CDblSafe(parts[i]);
}

enum class Part { Centre, Start, End };

void fillSection(int sizeKind, const QString &size, const QString &webGrade, const QString &flangeGrade,
                 Part part, SectionRecord &section)
{
    switch (sizeKind) {
    case 1:
        // A size missing from the table keeps the previous dimensions.
        modMain::Get_InnerRolledSection(size, section);
        section.BuiltUp = 0;
        break;
    case 2:
        modMain::Get_OuterRolledSection(size, section);
        section.BuiltUp = 0;
        break;
    case 3:
        setBuiltUpDimensions(size, section);
        section.BuiltUp = 1;
        // Only the centre of a built-up beam has its R zeroed; start and end keep theirs.
        if (part == Part::Centre)
            section.R = 0;
        break;
    // Any other kind leaves the dimensions and BuiltUp as they were, yet is still marked set
    // below.
    default:
        break;
    }
    section.IsSet = 1;
    section.WebCode = gobjMaterial.Get_MaterialCode(webGrade);
    section.FlangeCode = gobjMaterial.Get_MaterialCode(flangeGrade);
}

} // namespace

namespace modMain {

bool Get_InnerRolledSection(const QString &size, SectionRecord &section)
{
    return getRolledSection(catalog::InnerSeries, size, section);
}

bool Get_OuterRolledSection(const QString &size, SectionRecord &section)
{
    return getRolledSection(catalog::OuterSeries, size, section);
}

void Set_GirSectionData(GirderRecord &girder)
{
    fillSection(girder.SizeKind, girder.Size, girder.WebGrade, girder.FlangeGrade, Part::Centre,
                girder.SectionCentre);
    Set_GirSectionDataStart(girder);
    Set_GirSectionDataEnd(girder);
}

void Set_GirSectionDataStart(GirderRecord &girder)
{
    fillSection(girder.SizeKindStart, girder.SizeStart, girder.WebGradeStart, girder.FlangeGradeStart, Part::Start,
                girder.SectionStart);
}

void Set_GirSectionDataEnd(GirderRecord &girder)
{
    fillSection(girder.SizeKindEnd, girder.SizeEnd, girder.WebGradeEnd, girder.FlangeGradeEnd, Part::End,
                girder.SectionEnd);
}

} // namespace modMain
