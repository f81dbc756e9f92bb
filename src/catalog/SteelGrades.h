#pragma once

#include <QString>

// The grade tables: grade text -> grade code, grade code -> strength text,
// grade text -> F value (N/mm²). No state; the one instance is gobjMaterial.
class zKVComMaterialDummy
{
public:
    // F by the first of the fragments "400", "490345", "490", "520", "550"
    // found anywhere in the text; 440 when none is.
    double Get_FValue(const QString &gradeText) const;

    // 1 to 10 for the exact, case-sensitive grade texts of the table; else 0.
    int Get_MaterialCode(const QString &gradeText) const;

    // The strength text of a grade code; empty outside 1 to 10.
    QString Get_StrengthText(int code) const;
};
