#include "csvlink/LinkCsvReader.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkNotices.h"
#include "csvlink/LinkRowReader.h"
#include "model/para/ParaIni.h"
#include "model/para/ParaRecord.h"

#include <algorithm>

namespace modMain {

bool LinkCsvData::anyImported() const
{
    return std::any_of(Rows.cbegin(), Rows.cend(), [](const LinkRow &row) { return row.ImportFlag; });
}

QVector<double> Prepare_LinkImport()
{
    modKVVELKORConnect::Read_ParaIni(gudtPara, QString(), QStringLiteral("VELKORPara_2.ini"));
    QVector<double> sizes;
    gclsVelkor.Get_SizeList(sizes);
    // The list counts from 1: its slot 0 holds no size.
    return sizes.mid(1);
}

LinkCsvData Read_LinkCsv(const QString &path)
{
    return Read_LinkCsv(path, Prepare_LinkImport());
}

LinkCsvData Read_LinkCsv(const QString &path, const QVector<double> &sizes)
{
    LinkCsvData out;
    out.FileVersion = 1240;
    CsvReader reader;
    reader.setRefuseUnclosed(true);
    if (!reader.OpenStream(path))
        throw CsvError(53, QStringLiteral("OpenStream"), reader.OpenFailure());
    const CsvRecord header = reader.ReadHeader();
    if (!header.isEmpty() && header.front().startsWith(QLatin1String("//"))) {
        const QString text = header.front().mid(2).trimmed();
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        if (space >= 0) {
            out.Header1 = text.left(space);
            out.Header2 = text.mid(space + 1);
        }
    }
    // The frame: VER, ABSOL and the titles, then at least one more record.
    CsvRecord frame[3], record;
    for (CsvRecord &r : frame)
        if (!reader.ReadNext(r))
            return out;
    if (!reader.ReadNext(record))
        return out;
    if (frame[0].size() >= 2)
        out.Ver = zPBComProc::CDblSafe(frame[0][1]);
    if (frame[0].value(0) != QLatin1String("VER") || frame[1].value(0) != QLatin1String("ABSOL"))
        return out;

    // Room for a row on every line left, so the rows grow in one step.
    out.Rows.reserve(reader.LinesLeft() + 1);
    // Records are read one at a time, each data row straight into its
    // record: the file is never held as a list of records besides them.
    do {
        if (record.value(0) == QLatin1String("END"))
            return out;
        LinkRow row;
        row.Fields.Fields = std::move(record);
        try {
            Read_LinkCsvRow(out.Ver, row.Girder, row.Sleeve, row.FloorName, row.IDG, row.Fields, int(sizes.size()),
                            sizes);
            const auto whole = [&](int column) { return zPBComProc::CLngSafe(Read_LinkNumber(row.Fields, column)); };
            row.Column1 = whole(1);
            row.Column2 = whole(2);
            row.Column3 = whole(3);
        } catch (const CsvError &e) {
            // The user mends the file in a text editor: the fault names its line.
            throw reader.AtRecordLine(e);
        }
        int noticeCount = 0;
        modVelkorCalc::Get_CsvNotices(row.Fields, noticeCount, row.Notices, int(sizes.size()), sizes);
        row.Line = qint32(reader.RecordLine());
        out.Rows.append(std::move(row));
    } while (reader.ReadNext(record));
    return out;
}

} // namespace modMain
