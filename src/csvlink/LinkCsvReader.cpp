#include "csvlink/LinkCsvReader.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkRowReader.h"
#include "model/para/ParaIni.h"
#include "model/para/ParaRecord.h"

namespace modMain {

LinkCsvData Read_LinkCsv(const QString &path)
{
    QVector<double> sizes;
    gclsVelkor.Get_SizeList(sizes);
    modKVVELKORConnect::Read_ParaIni(gudtPara, QString(), QStringLiteral("VELKORPara_2.ini"));
    return Read_LinkCsv(path, sizes);
}

LinkCsvData Read_LinkCsv(const QString &path, const QVector<double> &sizes)
{
    LinkCsvData out;
    out.FileVersion = 1240;
    CsvReader reader;
    if (!reader.OpenStream(path))
        throw CsvError(53, QStringLiteral("OpenStream"), QStringLiteral("ファイルが見つかりません。") + path);

    const CsvRecord header = reader.ReadHeader();
    if (!header.isEmpty() && header.front().startsWith(QLatin1String("//"))) {
        const QString text = header.front().mid(2).trimmed();
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        if (space >= 0) {
            out.Header1 = text.left(space);
            out.Header2 = text.mid(space + 1);
        }
    }
    const QVector<CsvRecord> records = reader.ReadToEnd();
    if (records.size() < 4)
        return out;
    if (records[0].size() >= 2)
        out.Ver = zPBComProc::CDblSafe(records[0][1]);
    if (records[0].value(0) != QLatin1String("VER") || records[1].value(0) != QLatin1String("ABSOL"))
        return out;

    const auto number = [](const QString &text) { return text.isEmpty() ? 0 : zPBComProc::CLngSafe(text); };
    const qsizetype most = records.size() - 3;
    for (auto *v : {&out.Column3, &out.Column1, &out.Column2, &out.IDGs})
        v->reserve(most);
    out.Girders.reserve(most);
    out.Sleeves.reserve(most);
    out.Rows.reserve(most);
    out.FloorNames.reserve(most);
    for (qsizetype k = 3; k < records.size(); ++k) {
        csvlink::CsvFields row{records[k]};
        if (row.Fields.value(0) == QLatin1String("END"))
            break;
        GirderRecord girder;
        SleeveRecord sleeve;
        QString floorName;
        qint32 idg = 0;
        Read_LinkCsvRow(out.Ver, girder, sleeve, floorName, idg, row, int(sizes.size()), sizes);
        out.Girders.append(std::move(girder));
        out.Sleeves.append(std::move(sleeve));
        out.FloorNames.append(std::move(floorName));
        out.IDGs << idg;
        out.Column3 << number(row.Fields.value(2));
        out.Column1 << number(row.Fields.value(0));
        out.Column2 << number(row.Fields.value(1));
        out.Rows.append(std::move(row));
    }
    out.ImportFlags = QVector<bool>(out.Rows.size(), true);
    return out;
}

} // namespace modMain
