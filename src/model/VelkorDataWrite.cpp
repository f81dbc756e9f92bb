// The writer of the project data file.
#include "model/VelkorData.h"

#include "core/TextFile.h"
#include "model/file/DataFileLayout.h"

using namespace model;
using namespace model::DataFileLayout;

namespace {

QString text(const QString &value)
{
    return DataFileText::encodeString(value);
}

QString number(qint64 value)
{
    return QString::number(value);
}

template <class Rec>
void appendRecords(QStringList &lines, const RecordLayout<Rec> &layout, const QVector<Rec> &records,
                   qint32 dbVersion = 0)
{
    // Room for the records' fixed positions; lists add their own.
    lines.reserve(lines.size() + records.size() * (layout.fields.size() + 1));
    for (const Rec &r : records)
        appendRecordLines(lines, layout, r, dbVersion);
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

    QStringList lines;
    lines << text(kHeaderText) << text(QString::number(kCurrentVersion));

    lines << number(m_tables.floors.size()) << number(m_tables.floorIdCounter);
    appendRecords(lines, floorLayout(), m_tables.floors, dbVersion);

    lines << text(kAssistLineSection) << number(m_tables.assistLines.size()) << number(m_tables.assistIdCounter);
    appendRecords(lines, assistLineLayout(), m_tables.assistLines);

    lines << text(kGirderSection) << number(m_tables.girders.size()) << number(m_tables.girderIdCounter);
    appendRecords(lines, girderLayout(), m_tables.girders);

    lines << text(kSleeveSection) << number(m_tables.sleeves.size()) << number(m_tables.sleeveIdCounter);
    appendRecords(lines, sleeveLayout(), m_tables.sleeves);

    lines << text(kAssistTextSection) << number(m_tables.assistTexts.size());
    appendRecords(lines, assistTextLayout(), m_tables.assistTexts);

    lines << number(0); // reserved

    lines << text(kAssistCircleSection) << number(m_tables.assistCircles.size());
    appendRecords(lines, assistCircleLayout(), m_tables.assistCircles);

    lines << text(kAssistArcSection) << number(m_tables.assistArcs.size());
    appendRecords(lines, assistArcLayout(), m_tables.assistArcs);

    lines << text(kNGInfoSection) << number(m_tables.ngInfo.size()) << number(m_tables.ngInfoValue);
    appendRecords(lines, ngInfoLayout(), m_tables.ngInfo);

    lines << text(kNGSerialSection) << number(m_tables.ngSerial);

    // A failed write leaves the previous file and the modified flag as they were.
    if (core::TextFile::writeLines(path, lines) != core::FileStatus::Ok)
        return 1;
    m_dataChanged = false;
    return 0;
}
