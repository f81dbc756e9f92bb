#pragma once

#include "state/Progress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <array>

class QPushButton;

// The progress meter (zPBMeter): one or two bars with a text centred in each
// and an optional cancel button. A long procedure shows it over its window
// and reports with MeterDisp; a bar is redrawn only when the change is worth
// showing. Lengths in twips.
class zPBMeter : public QDialog
{
    Q_OBJECT
public:
    explicit zPBMeter(QWidget *owner = nullptr);
    ~zPBMeter() override;

    // Text and value of bar 1 and bar 2: "Non" keeps a text, -1 a value.
    void MeterDisp(const QString &vstrMes1, qint32 vlngMeterVal1, const QString &vstrMes2 = QStringLiteral("Non"),
                   qint32 vlngMeterVal2 = -1);
    // The same with increments (-1 none) added to the values.
    void MeterDisp2(const QString &vstrMes1, qint32 vlngMeterAdd1, const QString &vstrMes2 = QStringLiteral("Non"),
                    qint32 vlngMeterAdd2 = -1);
    void Start(qint16 vintFormPos, qint32 vlngFormX, qint32 vlngFormY, const QString &vstrCaption, bool vblnCancelHide,
               qint32 vlngMeterMax1, qint32 vlngRefreshCt1, bool vblnDoEvents, bool vblnMeter2Use,
               qint32 vlngMeterMax2, qint32 vlngRefreshCt2, QWidget *vobjOwner, quint8 vbytShowMode);

    qint16 prpFormPosition() const { return m_formPosition; }
    void setPrpFormPosition(qint16 v) { m_formPosition = v; }
    void setPrpFormCenterX(qint32 v) { m_centreX = v; }
    void setPrpFormCenterY(qint32 v) { m_centreY = v; }
    bool prpCancel() const { return m_cancel; }
    void setPrpCancel(bool v) { m_cancel = v; }
    static QString prpMesUserCancelEnd();
    static QString prpMesUserChkDrawCancel();
    bool prpCancelHide() const { return m_cancelHide; }
    void setPrpCancelHide(bool v) { m_cancelHide = v; }
    qint32 prpMeterMax() const { return m_bars[0].max; }
    void setPrpMeterMax(qint32 v) { m_bars[0].max = v; }
    qint32 prpMeterMax2() const { return m_bars[1].max; }
    void setPrpMeterMax2(qint32 v) { m_bars[1].max = v; }
    bool prpUse2() const { return m_use2; }
    void setPrpUse2(bool v) { m_use2 = v; }
    qint32 prpRefreshCt1() const { return m_bars[0].refresh; }
    void setPrpRefreshCt1(qint32 v) { m_bars[0].refresh = v; }
    qint32 prpRefreshCt2() const { return m_bars[1].refresh; }
    void setPrpRefreshCt2(qint32 v) { m_bars[1].refresh = v; }
    bool prpDoEvents() const { return m_doEvents; }
    void setPrpDoEvents(bool v) { m_doEvents = v; }

    // Lays the form out for the properties set (the load); showing the form
    // loads it when this was not called.
    void Form_Load();

    // What a bar shows now (tests): its text, its filled length in bar units
    // (0 to 4600) and how often it was drawn.
    struct BarState
    {
        QString shown;
        qint32 value = 0;
        qint32 max = 100;
        qint32 refresh = 1;
        qint32 filled = 0;
        int draws = 0;
    };
    const BarState &bar(int index) const { return m_bars[index - 1]; }
    // The client size and top-left corner the load gave, twips.
    double clientHeight() const { return m_clientHeight; }
    double left() const { return m_left; }
    double top() const { return m_top; }

signals:
    void PBActivate();
    void CancelPush();

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Bar;
    void LayoutBars(double x, double y, double height, double width);
    void DrawBars(const QString &text1, const QString &text2);
    bool ChkRedraw(bool changed1, bool changed2, const QString &text1, const QString &text2) const;
    void UpdateBars(bool changed1, bool changed2, const QString &text1, const QString &text2);
    void report(const QString &text1, qint32 number1, const QString &text2, qint32 number2, bool add);
    void cmdCancel_Click();
    void letTheScreenShow();

    std::array<BarState, 2> m_bars;
    std::array<QPointer<Bar>, 2> m_pictures;
    QPushButton *m_cancelButton = nullptr;
    qint16 m_formPosition = 0;
    qint32 m_centreX = 0;
    qint32 m_centreY = 0;
    bool m_cancelHide = false;
    bool m_use2 = false;
    bool m_doEvents = false;
    bool m_cancel = false;
    bool m_loaded = false;
    bool m_firstDisplay = false;
    bool m_activated = false;
    QElapsedTimer m_shown; // since events last ran for the screen
    double m_clientHeight = 0;
    double m_left = 0;
    double m_top = 0;
};

namespace controls {

// A pass's progress shown in a modal meter over its window: one bar, no
// cancel button, the percentage as the text; a busy cursor, and the window
// takes no input while the pass runs.
class MeterProgress : public state::Progress
{
public:
    explicit MeterProgress(QWidget *owner);
    ~MeterProgress() override;
    void begin(const QString &caption, int total) override;
    void step(int done) override;
    void end() override;

    zPBMeter *meter() const { return m_meter; }

private:
    QWidget *m_owner;
    QPointer<zPBMeter> m_meter;
    int m_total = 1;
    bool m_ownerWasEnabled = true;
};

} // namespace controls
