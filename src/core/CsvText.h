#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Fields of the CSV files the program writes: a field enclosed in double
// quotes, a quote inside it written twice, so that commas, quotes and line
// breaks in a text read back as they were.
namespace core {

QString CsvQuoted(QStringView text);
// Every field quoted, parted by commas.
QString CsvLine(const QStringList &fields);

} // namespace core
