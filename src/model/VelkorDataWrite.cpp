// The writer of the project data file.
#include "model/VelkorData.h"

#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"

using namespace model;
using namespace model::DataFileLayout;

namespace {

// The file's own lines (header, sections, counts), each ended by CR LF.
void textLine(core::Cp932Bytes &out, const QString &value)
{
    DataFileText::appendString(out, value);
    out.endLine();
}

void numberLine(core::Cp932Bytes &out, qint64 value)
{
    DataFileText::appendValue(out, FieldType::Long, value);
    out.endLine();
}

template <class Rec>
void appendRecords(core::Cp932Bytes &out, const RecordLayout<Rec> &layout, const QVector<Rec> &records,
                   qint32 dbVersion = 0)
{
    appendRecordsText(out, layout, records, dbVersion);
}

} // namespace

QString clsVELKORData::Get_UnquotedText(const QString &text)
{
    return DataFileText::unquote(text);
}

qint32 clsVELKORData::Write_DataFile(const QString &path, qint32 dbVersion)
{
    // The file never holds an opening without its beam.
    for (qsizetype i = m_tables.sleeves.size() - 1; i >= 0; --i) {
        if (girderIndex(m_tables.sleeves[i].GirderID) < 0)
            Del_Sleeve(m_tables.sleeves[i].SleeveID);
    }

    // Room for about eight characters a value, so the text is built
    // without moving; a larger project only grows it.
    const qsizetype values = m_tables.floors.size() * floorLayout().fields.size()
        + m_tables.girders.size() * girderLayout().fields.size()
        + m_tables.sleeves.size() * sleeveLayout().fields.size()
        + (m_tables.assistLines.size() + m_tables.assistTexts.size() + m_tables.assistCircles.size()
           + m_tables.assistArcs.size() + m_tables.ngInfo.size()) * 16;
    core::Cp932Bytes out(values * 8 + 1024);

    textLine(out, kHeaderText);
    textLine(out, QString::number(kCurrentVersion));

    numberLine(out, m_tables.floors.size());
    numberLine(out, m_tables.floorIdCounter);
    appendRecords(out, floorLayout(), m_tables.floors, dbVersion);

    textLine(out, kAssistLineSection);
    numberLine(out, m_tables.assistLines.size());
    numberLine(out, m_tables.assistIdCounter);
    appendRecords(out, assistLineLayout(), m_tables.assistLines);

    textLine(out, kGirderSection);
    numberLine(out, m_tables.girders.size());
    numberLine(out, m_tables.girderIdCounter);
    appendRecords(out, girderLayout(), m_tables.girders);

    textLine(out, kSleeveSection);
    numberLine(out, m_tables.sleeves.size());
    numberLine(out, m_tables.sleeveIdCounter);
    appendRecords(out, sleeveLayout(), m_tables.sleeves);

    textLine(out, kAssistTextSection);
    numberLine(out, m_tables.assistTexts.size());
    appendRecords(out, assistTextLayout(), m_tables.assistTexts);

    numberLine(out, 0); // reserved

    textLine(out, kAssistCircleSection);
    numberLine(out, m_tables.assistCircles.size());
    appendRecords(out, assistCircleLayout(), m_tables.assistCircles);

    textLine(out, kAssistArcSection);
    numberLine(out, m_tables.assistArcs.size());
    appendRecords(out, assistArcLayout(), m_tables.assistArcs);

    textLine(out, kNGInfoSection);
    numberLine(out, m_tables.ngInfo.size());
    numberLine(out, m_tables.ngInfoValue);
    appendRecords(out, ngInfoLayout(), m_tables.ngInfo);

    textLine(out, kNGSerialSection);
    numberLine(out, m_tables.ngSerial);

    // A failed write leaves the previous file and the modified flag as they were.
    if (!out.encoded()) {
        core::TextFile::noteError(core::TextFile::unencodableText());
        return 1;
    }
    if (core::TextFile::writeBytes(path, out.view()) != core::FileStatus::Ok)
        return 1;
    m_dataChanged = false;
    return 0;
}
