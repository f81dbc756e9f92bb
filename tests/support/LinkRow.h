#pragma once

#include <QString>
#include <QStringList>

#include <map>

// Rows of the data-link CSV for the tests of its rules and of its import.
namespace testsupport {

// A data row of a "G" beam of the data-link CSV; the cells given (by
// column, from 1) replace the defaults.
inline QStringList linkRow(const std::map<int, QString> &cells = {})
{
    QStringList f(79);
    const std::map<int, const char *> base = {
        {1, "1"},    {2, "5"},    {3, "1"},    {4, "3"},    {5, "G1"},   {6, "Y1"},   {15, "G"},   {16, "H"},
        {17, "H"},   {18, "H"},   {19, "400"}, {20, "400"}, {21, "200"}, {22, "200"}, {23, "8"},   {24, "13"},
        {25, "400"}, {26, "200"}, {27, "8"},   {28, "13"},  {29, "400"}, {30, "400"}, {31, "200"}, {32, "200"},
        {33, "8"},   {34, "13"},  {35, "FIX"}, {36, "FIX"}, {37, "235"}, {38, "235"}, {39, "235"}, {40, "235"},
        {41, "235"}, {42, "235"}, {49, "6000"}, {54, "0"},  {55, "0"},   {56, "QV"},  {57, "10"},  {58, "0"},
        {59, "1000"}, {60, "300"}, {61, "150"}};
    for (const auto &[c, t] : base)
        f[c - 1] = QString::fromUtf8(t);
    for (const auto &[c, t] : cells)
        f[c - 1] = t;
    return f;
}

} // namespace testsupport
