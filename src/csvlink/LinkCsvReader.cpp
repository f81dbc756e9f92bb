#include "csvlink/LinkCsvReader.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkRowReader.h"
#include "model/para/ParaIni.h"
#include "model/para/ParaRecord.h"

namespace modMain {

QVector<double> Get_CatalogueSizes()
{
    QVector<double> sizes;
    gclsVelkor.Get_SizeList(sizes);
    // The list counts from 1: its slot 0 holds no size.
    return sizes.mid(1);
}

LinkCsvData Read_LinkCsv(const QString &path)
{
    modKVVELKORConnect::Read_ParaIni(gudtPara, QString(), QStringLiteral("VELKORPara_2.ini"));
    return Read_LinkCsv(path, Get_CatalogueSizes());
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

    const auto number = [](const QString &text) { return text.isEmpty() ? 0 : zPBComProc::CLngSafe(text); };
    // Room for a row on every line left, so the arrays grow in one step.
    const qsizetype most = reader.LinesLeft() + 1;
    for (auto *v : {&out.Column3, &out.Column1, &out.Column2, &out.IDGs, &out.Lines})
        v->reserve(most);
    out.Girders.reserve(most);
    out.Sleeves.reserve(most);
    out.Rows.reserve(most);
    out.FloorNames.reserve(most);
    out.ImportFlags.reserve(most);
    // Records are read one at a time, each data row straight into its
    // records: the file is never held as a list of records besides them.
    do {
        csvlink::CsvFields row{std::move(record)};
        if (row.Fields.value(0) == QLatin1String("END"))
            return out;
        GirderRecord girder;
        SleeveRecord sleeve;
        QString floorName;
        qint32 idg = 0;
        try {
            Read_LinkCsvRow(out.Ver, girder, sleeve, floorName, idg, row, int(sizes.size()), sizes);
        } catch (const CsvError &e) {
            // The user mends the file in a text editor: the fault names its line.
            throw reader.AtRecordLine(e);
        }
        out.Girders.append(std::move(girder));
        out.Sleeves.append(std::move(sleeve));
        out.FloorNames.append(std::move(floorName));
        out.IDGs << idg;
        out.Column3 << number(row.Fields.value(2));
        out.Column1 << number(row.Fields.value(0));
        out.Column2 << number(row.Fields.value(1));
        out.Lines << qint32(reader.RecordLine());
        out.Rows.append(std::move(row));
        out.ImportFlags << true;
    } while (reader.ReadNext(record));
    return out;
}

} // namespace modMain
