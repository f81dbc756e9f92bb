// The writer of the project data file.
#include "model/VelkorData.h"

#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"

#include <QByteArrayView>

#include <optional>
#include <vector>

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

    // The beams' and the openings' records, most of the file, are made in
    // parts at once on the pool's threads, part k of both tables on one
    // thread: one hand-out and one wait for the two. Meanwhile this thread
    // readies the file and makes the file's own lines and the short tables
    // that go before, between and after them. The pieces are written in
    // their order, not joined. Each has room for about eight characters a
    // value, so it is built without moving; a larger project only grows it.
    const RecordLayout<GirderRecord> &beams = girderLayout();
    const RecordLayout<SleeveRecord> &openings = sleeveLayout();
    const qsizetype beamCount = m_tables.girders.size();
    const qsizetype openingCount = m_tables.sleeves.size();
    // Part 0 takes records only when there is no other part.
    const int recordParts = RecordParts(beamCount + openingCount,
                                        beamCount * beams.fields.size() + openingCount * openings.fields.size(), 0);
    const int parts = recordParts > 1 ? recordParts + 1 : 1;
    const int firstRecordPart = parts > 1 ? 1 : 0;
    const auto beamStart = [&](int part) { return PartStart(beamCount, part - firstRecordPart, recordParts); };
    const auto openingStart = [&](int part) { return PartStart(openingCount, part - firstRecordPart, recordParts); };
    const qsizetype headValues = m_tables.floors.size() * floorLayout().fields.size()
        + m_tables.assistLines.size() * 16;
    const qsizetype tailValues = (m_tables.assistTexts.size() + m_tables.assistCircles.size()
                                  + m_tables.assistArcs.size() + m_tables.ngInfo.size())
        * 16;
    core::Cp932Bytes head(headValues * 8 + 1024);
    core::Cp932Bytes middle(256);
    core::Cp932Bytes tail(tailValues * 8 + 1024);
    std::vector<core::Cp932Bytes> beamParts;
    std::vector<core::Cp932Bytes> openingParts;
    beamParts.reserve(std::size_t(parts));
    openingParts.reserve(std::size_t(parts));
    for (int part = firstRecordPart; part < parts; ++part) {
        beamParts.emplace_back((beamStart(part + 1) - beamStart(part)) * beams.fields.size() * 8);
        openingParts.emplace_back((openingStart(part + 1) - openingStart(part)) * openings.fields.size() * 8);
    }

    std::optional<core::SafeWrite> file;
    core::RunParts(parts, [&](int part) {
        if (part >= firstRecordPart) {
            const std::size_t made = std::size_t(part - firstRecordPart);
            appendRecordRange(beamParts[made], beams, m_tables.girders, beamStart(part), beamStart(part + 1));
            appendRecordRange(openingParts[made], openings, m_tables.sleeves, openingStart(part),
                              openingStart(part + 1));
        }
        if (part != 0)
            return;
        file.emplace(path);
        textLine(head, kHeaderText);
        textLine(head, QString::number(kCurrentVersion));

        numberLine(head, m_tables.floors.size());
        numberLine(head, m_tables.floorIdCounter);
        appendRecords(head, floorLayout(), m_tables.floors, dbVersion);

        textLine(head, kAssistLineSection);
        numberLine(head, m_tables.assistLines.size());
        numberLine(head, m_tables.assistIdCounter);
        appendRecords(head, assistLineLayout(), m_tables.assistLines);

        textLine(head, kGirderSection);
        numberLine(head, beamCount);
        numberLine(head, m_tables.girderIdCounter);

        textLine(middle, kSleeveSection);
        numberLine(middle, openingCount);
        numberLine(middle, m_tables.sleeveIdCounter);

        textLine(tail, kAssistTextSection);
        numberLine(tail, m_tables.assistTexts.size());
        appendRecords(tail, assistTextLayout(), m_tables.assistTexts);

        numberLine(tail, 0); // reserved

        textLine(tail, kAssistCircleSection);
        numberLine(tail, m_tables.assistCircles.size());
        appendRecords(tail, assistCircleLayout(), m_tables.assistCircles);

        textLine(tail, kAssistArcSection);
        numberLine(tail, m_tables.assistArcs.size());
        appendRecords(tail, assistArcLayout(), m_tables.assistArcs);

        textLine(tail, kNGInfoSection);
        numberLine(tail, m_tables.ngInfo.size());
        numberLine(tail, m_tables.ngInfoValue);
        appendRecords(tail, ngInfoLayout(), m_tables.ngInfo);

        textLine(tail, kNGSerialSection);
        numberLine(tail, m_tables.ngSerial);
    });

    std::vector<QByteArrayView> pieces;
    pieces.reserve(std::size_t(2 * parts + 3));
    bool encoded = head.encoded() && middle.encoded() && tail.encoded();
    pieces.push_back(head.view());
    for (const core::Cp932Bytes &part : beamParts) {
        pieces.push_back(part.view());
        encoded = encoded && part.encoded();
    }
    pieces.push_back(middle.view());
    for (const core::Cp932Bytes &part : openingParts) {
        pieces.push_back(part.view());
        encoded = encoded && part.encoded();
    }
    pieces.push_back(tail.view());

    // A failed write leaves the previous file and the modified flag as they were.
    if (!encoded) {
        core::TextFile::noteError(core::TextFile::unencodableText());
        return 1;
    }
    if (file->finish(pieces) != core::FileStatus::Ok)
        return 1;
    m_dataChanged = false;
    return 0;
}
