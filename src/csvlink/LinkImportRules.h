#pragma once

#include "csvlink/LinkCsvReader.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The rules of the two import windows, apart from their widgets: the checks
// of the import settings, and the row states, notices and status pictures
// of the import check.
namespace csvlink {

// --- import settings ----------------------------------------------------------

// The note of a pitch factor below its limit ("1.5以上の数値を入力してください"); empty when it passes.
QString Get_PitchNote(const QString &text, double limit);
struct RatioCheck
{
    // 0 passes, 1 above 2/3, 2 zero denominator, 3 negative numerator,
    // 4 negative denominator
    int Code = 0;
    QString Note;

    bool onDenominator() const { return Code == 2 || Code == 4; }
};
RatioCheck Get_HoleRatioCheck(const QString &numerator, const QString &denominator);

// The six texts of the settings in the order of the dialog's boxes.
struct SettingsTexts
{
    QString PitchS = QStringLiteral("1.5"), PitchSRC = QStringLiteral("3");
    QString MainU = QStringLiteral("2"), MainD = QStringLiteral("3");
    QString SubU = QStringLiteral("2"), SubD = QStringLiteral("3");
};
// The first failing check of OK, in order pitch S, pitch SRC, 大梁, 小梁:
// its note and the box (0 to 5, the order of SettingsTexts) that takes the
// focus; box -1 when all pass.
struct SettingsVerdict
{
    QString Note;
    int FocusBox = -1;
};
SettingsVerdict Chk_Settings(const SettingsTexts &texts);

// --- import check -------------------------------------------------------------

enum class RowIcon { OK, Warning, Error, Delete };

struct CsvRowState
{
    bool Excluded = false;
    int NoticeCount = 0; // of the notices 1 to 4
    bool HasError = false;
};

QString Get_NoticeText(int notice);
// A notice of one row as the check lists it: the line the row begins on in
// the file, then the text, so that the user finds the row to mend.
QString Get_RowNoticeText(int line, int notice);

// The state of the check over the read rows, by the notices each row
// carries from its reading.
class ImportCheck
{
public:
    explicit ImportCheck(const QVector<modMain::LinkRow> &rows);

    int count() const { return int(m_states.size()); }
    const CsvRowState &state(int row) const { return m_states[row]; }
    // The notices of the whole file, in their order (texts 1 to 4).
    const QStringList &overall() const { return m_overall; }
    bool criticalAll() const { return !m_overall.isEmpty(); }
    RowIcon icon(int row) const;
    // The notices of one row as shown: numbers in the order 8, 5, 6, 7, 1, 2, 4.
    QVector<int> rowNotices(int row) const;
    RowIcon noticeIcon(int row, int notice) const;
    void setExcludedAll(bool excluded);
    // True when no error row is left included.
    bool canConfirm() const;
    // On a confirmation: excluded error rows are not imported; every other
    // row keeps its flag.
    void confirmFlags(QVector<modMain::LinkRow> &rows) const;

private:
    QVector<QVector<qint16>> m_notices;
    QVector<CsvRowState> m_states;
    QStringList m_overall;
};

} // namespace csvlink
