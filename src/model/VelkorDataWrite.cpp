// The writer of the project data file.
#include "model/VelkorData.h"

#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"

#include <QByteArrayView>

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
    // thread: one hand-out and one wait for the two. The file's own lines and
    // the short tables go before, between and after them, made on this
    // thread as part 0. The pieces are written in their order, not joined.
    // Each has room for about eight characters a value, so it is built
    // without moving; a larger project only grows it.
    const RecordLayout<GirderRecord> &beams = girderLayout();
    const RecordLayout<SleeveRecord> &openings = sleeveLayout();
    const qsizetype beamCount = m_tables.girders.size();
    const qsizetype openingCount = m_tables.sleeves.size();
    const int parts = RecordParts(beamCount + openingCount,
                                  beamCount * beams.fields.size() + openingCount * openings.fields.size(), 0);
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
    for (int part = 0; part < parts; ++part) {
        beamParts.emplace_back((PartStart(beamCount, part + 1, parts) - PartStart(beamCount, part, parts))
                               * beams.fields.size() * 8);
        openingParts.emplace_back((PartStart(openingCount, part + 1, parts) - PartStart(openingCount, part, parts))
                                  * openings.fields.size() * 8);
    }

    core::RunParts(parts, [&](int part) {
        appendRecordRange(beamParts[std::size_t(part)], beams, m_tables.girders, PartStart(beamCount, part, parts),
                          PartStart(beamCount, part + 1, parts));
        appendRecordRange(openingParts[std::size_t(part)], openings, m_tables.sleeves,
                          PartStart(openingCount, part, parts), PartStart(openingCount, part + 1, parts));
        if (part != 0)
            return;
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
    if (core::TextFile::writeBytes(path, pieces) != core::FileStatus::Ok)
        return 1;
    m_dataChanged = false;
    return 0;
}
