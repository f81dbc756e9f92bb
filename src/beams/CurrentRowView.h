#pragma once

#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

// What the main window shows of the current row, built from the working
// records alone: the value of every input of the beam and opening panels in
// the order they are filled, the tool states, the navigation buttons and the
// status text. The beam side binds it to the controls.
namespace beams {

// One step of the filling, in order.
struct ControlFill
{
    enum class Kind : quint8 {
        Text,          // the text of a box, label or combo
        Index,         // the list index of a selection
        Check,         // a check box: Value 1 checked, else unchecked
        MatchText,     // the first item whose text equals Text; none -1
        Grade,         // the grade Text matched against the items' grade numbers; Label gets LabelText
        Visible,       // shown exactly when Value is 1
        PlasticZone,   // the plastic-zone criterion usable (Value 1) or not
        Eccentricity,  // the eccentricity label is written
    };
    Kind Type = Kind::Text;
    QString Control;
    QString Text;
    int Value = 0;
    bool EndGrade = false; // an empty grade selects none
    QString Label;
    QString LabelText;

    friend bool operator==(const ControlFill &, const ControlFill &) = default;
};

// Where the row stands in the list and the window.
struct RowPlace
{
    int Row = 0;
    int RowCount = 0;            // the list's rows, its two header rows included
    bool BeamRowAbove = false;   // some row from row - 1 up to row 1 carries a beam number
    bool BeamTab = true;         // the beam's input tab is selected
    long StudyMode = 1;          // 1 capacity diagram, 2 placement zone
};

struct CurrentRowView
{
    QVector<ControlFill> Fills;
    QList<QPair<QString, bool>> Tools; // tool id, enabled
    std::optional<bool> NextVisible;   // nullopt: both buttons hidden (zone mode)
    QString Status;
};

// The F label of a grade: "F値=325N/ｍ㎡".
QString GradeLabelText(double f);
// The index of the first item whose grade number contains the grade text;
// an end grade that is empty selects none (-1); nullopt: no item matches and
// the selection stays.
std::optional<int> MatchGradeItem(const QList<QVariant> &itemData, const QString &grade, bool endGrade);

CurrentRowView BuildCurrentRowView(const FloorRecord &floor, const GirderRecord &girder, const SleeveRecord &sleeve,
                                   const RowPlace &place);

// "階名：2FL　梁：3本　補強リング：5個": the floor, its beams and the opening rows of the list.
QString StatusText(const FloorRecord &floor, int rowCount);

} // namespace beams
