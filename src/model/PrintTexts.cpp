#include "model/PrintTexts.h"

#include <cmath>

namespace modPrint {

namespace {

QString sectionName(qint32 kind, QString size)
{
    return (kind == 3 ? QStringLiteral("BH-") : QStringLiteral("H-")) + size.replace(QLatin1Char('*'), QLatin1Char('x'));
}

} // namespace

double RoundDown5(double v)
{
    return std::floor(v / 5) * 5;
}

QString Get_SectionName(const GirderRecord &girder)
{
    return sectionName(girder.SizeKind, girder.Size);
}

QString Get_SectionNameStart(const GirderRecord &girder)
{
    return sectionName(girder.SizeKindStart, girder.SizeStart);
}

QString Get_SectionNameEnd(const GirderRecord &girder)
{
    return sectionName(girder.SizeKindEnd, girder.SizeEnd);
}

QString ReplaceCrLfBySpace(const QString &text)
{
    QString out = text;
    return out.replace(QStringLiteral("\r\n"), QStringLiteral("　"));
}

} // namespace modPrint
