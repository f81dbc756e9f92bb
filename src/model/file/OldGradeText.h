#pragma once

#include <QString>

namespace model {

// The grade text of a steel grade as older project files wrote it ("SS400",
// "SM490A", "SN490B" ...) turned into the grade text the program uses now
// ("400", "490", "520", "550", "590", "490345"). Tested on the whole text in
// this order: "400", "520", "385" (550), "440" (590), "345" (490345);
// anything else is "490".
QString ConvertOldGradeText(const QString &text);

} // namespace model
