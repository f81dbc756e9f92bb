/*
 * Implements the meter dialog and a Progress adapter over it. Start or the setters fill the
 * properties, and Form_Load, also run by the first show, sizes and places the form in twips and
 * resets the bars. Each MeterDisp or MeterDisp2 goes through report, ChkRedraw and DrawBars, which
 * copy text and filled length into the Bar widgets and repaint them at once. After a draw, events
 * run either fully, or only non-input events at most every 40 ms when the button is hidden and no
 * event processing was asked. MeterProgress keeps one meter from begin to end and disables the
 * owner window meanwhile.
 */
#include "controls/ProgressMeter.h"

#include "controls/ScreenMetrics.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The text that leaves a bar's shown text as it is; it is also the default text for bar 2 in
// MeterDisp and MeterDisp2.
const QString kKeep = QStringLiteral("Non");
constexpr double kFormWidth = 4785;
constexpr double kClientWidth = 4695; // the form less its fixed single border
// Bar lengths are in these units: filled runs from 0 to 4600 whatever the widget's width in
// pixels.
constexpr double kBarWidth = 4600;
constexpr double kBarHeight = 300;

} // namespace

// One picture box: the text centred, then the filled length inverting what
// it covers, so the text stays legible over the bar.
class zPBMeter::Bar : public QWidget
{
public:
    // Paints every pixel itself, so Qt does not clear the background before paintEvent.
    explicit Bar(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QString text;
    double filled = 0; // of kBarWidth

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(rect(), Qt::AlignCenter, text);
        if (filled > 0) {
            // This raster op XORs each pixel with the inverse of blue, flipping red and green and
            // keeping blue: a white base turns blue and black text turns yellow.
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            // The covered width is the pixel width scaled by filled over 4600: filled 2300 on a
            // 300-pixel widget covers 150 pixels.
            p.fillRect(QRectF(0, 0, width() * filled / kBarWidth, height()), QColor(0, 0, 255));
        }
    }
};

zPBMeter::zPBMeter(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("zPBMeter"));
    setWindowTitle(QStringLiteral(" "));
    // Fixed single border without control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    // Both bars are made now and hidden; LayoutBars shows bar 1 on every load and bar 2 only when
    // two are used.
    for (int i = 0; i < 2; ++i) {
        m_pictures[i] = new Bar(this);
        m_pictures[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i + 1));
        m_pictures[i]->hide();
    }
    m_cancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    // 1635 by 375 twips is 109 by 25 pixels.
    m_cancelButton->resize(controls::toPixels(1635, 375));
    connect(m_cancelButton, &QPushButton::clicked, this, &zPBMeter::cmdCancel_Click);
}

zPBMeter::~zPBMeter() = default;

QString zPBMeter::prpMesUserCancelEnd()
{
    return QStringLiteral("ユーザーによって中断されました");
}

QString zPBMeter::prpMesUserChkDrawCancel()
{
    return QStringLiteral("作図を中断します。\rよろしいですか？");
}

void zPBMeter::Form_Load()
{
    // Set first, so a later show does not load again; Start and MeterProgress::begin call this
    // before showing.
    m_loaded = true;
    // A refresh count of 0 becomes 1, so every value is a redraw point; ChkRedraw treats counts
    // below 1 the same way.
    for (BarState &b : m_bars) {
        if (b.refresh == 0)
            b.refresh = 1;
    }
    // After a load, the next report draws both bars whatever changed, and the next show emits
    // PBActivate again.
    m_firstDisplay = false;
    m_activated = false;
    // An invalid timer lets the first throttled draw run events at once instead of waiting 40 ms.
    m_shown.invalidate();

    // Inside heights by layout: one or two bars, with or without the button.
    m_clientHeight = m_cancelHide ? (m_use2 ? 855 : 505) : (m_use2 ? 1265 : 915);
    // Placed and kept on the work area of its own screen.
    const zPBGetSys screen = controls::GetSysOf(*this);
    // The form height adds the caption and border height from the screen metrics to the client
    // height; only vertical centring and clamping use it, while the horizontal ones use
    // kFormWidth.
    const double height = screen.GetFormNoneClientHeight(1, 0) + m_clientHeight;
    setFixedSize(controls::toPixels(kClientWidth, m_clientHeight));
    m_cancelButton->setVisible(!m_cancelHide);
    m_cancel = false;

    float workLeft = 0, workRight = 0, workTop = 0, workBottom = 0;
    screen.GetScreenWorkArea(workLeft, workRight, workTop, workBottom);
    // Position 0 centres on the work area, 1 centres on the given point, and any other value
    // starts at the top-left corner before clamping. Example: a work area 0 to 28800 wide gives
    // left 14400 − 2392.5 = 12007.5.
    if (m_formPosition == 0) {
        m_left = workLeft + std::abs(workRight - workLeft) / 2 - kFormWidth / 2;
        m_top = workTop + std::abs(workBottom - workTop) / 2 - height / 2;
    } else if (m_formPosition == 1) {
        m_left = m_centreX - kFormWidth / 2;
        m_top = m_centreY - height / 2;
    } else {
        m_left = 0;
        m_top = 0;
    }
    // Kept inside the work area; its left and top edges win.
    if (m_left < workLeft)
        m_left = workLeft;
    else if (m_left > workRight - kFormWidth)
        m_left = workRight - kFormWidth;
    if (m_top < workTop)
        m_top = workTop;
    else if (m_top > workBottom - height)
        m_top = workBottom - height;
    // Rounded to the nearest pixel: 12007.5 twips is 800.5 pixels, which becomes 801.
    move(controls::toPixels(m_left), controls::toPixels(m_top));

    const double buttonW = 1635, buttonH = 375;
    // Centred across and 60 twips above the client's bottom: with one bar and the button, top is
    // 915 − 375 − 60 = 480.
    m_cancelButton->move(controls::toPixels(kClientWidth / 2 - buttonW / 2),
                         controls::toPixels(m_clientHeight - buttonH - 60));
    // 2347.5 − 2300 is 47.5, which rounds to 48 twips for the bar's left; the bars start 100 twips
    // down.
    LayoutBars(std::round(kClientWidth / 2 - 2300), 100, kBarHeight, kBarWidth);
    // A maximum of 0 becomes 100; values, shown texts and fills restart from zero, but draw counts
    // carry over.
    for (BarState &b : m_bars) {
        if (b.max == 0)
            b.max = 100;
        b.value = 0;
        b.shown.clear();
        b.filled = 0;
    }
}

void zPBMeter::LayoutBars(double x, double y, double height, double width)
{
    // Each picture box starts 30 twips up and left of the bar and is 30 twips larger on each axis.
    const controls::TwipsRect box{x - 30, y - 30, width + 30, height + 30};
    m_pictures[0]->setGeometry(box.toPixels());
    m_pictures[0]->show();
    if (m_use2) {
        // Bar 2 is the same size, 375 twips below bar 1.
        m_pictures[1]->setGeometry(controls::TwipsRect{box.left, box.top + 375, box.width, box.height}.toPixels());
        m_pictures[1]->show();
    } else {
        m_pictures[1]->hide();
    }
}

void zPBMeter::showEvent(QShowEvent *event)
{
    // A show without a load first, such as a direct show(), lays the form out before showing.
    if (!m_loaded)
        Form_Load();
    QDialog::showEvent(event);
    // PBActivate fires once per load, after the base class has shown the form.
    if (!m_activated) {
        m_activated = true;
        emit PBActivate();
    }
}

void zPBMeter::Start(qint16 vintFormPos, qint32 vlngFormX, qint32 vlngFormY, const QString &vstrCaption,
                     bool vblnCancelHide, qint32 vlngMeterMax1, qint32 vlngRefreshCt1, bool vblnDoEvents,
                     bool vblnMeter2Use, qint32 vlngMeterMax2, qint32 vlngRefreshCt2, QWidget *vobjOwner,
                     quint8 vbytShowMode)
{
    m_cancelHide = vblnCancelHide;
    m_formPosition = vintFormPos;
    m_centreX = vlngFormX;
    m_centreY = vlngFormY;
    m_bars[0].max = vlngMeterMax1;
    m_use2 = vblnMeter2Use;
    m_bars[1].max = vlngMeterMax2;
    m_bars[0].refresh = vlngRefreshCt1;
    m_bars[1].refresh = vlngRefreshCt2;
    m_doEvents = vblnDoEvents;
    // The caption "****" keeps the current title.
    if (vstrCaption != QLatin1String("****"))
        setWindowTitle(vstrCaption);
    // Passing the current flags keeps it a dialog window; without them setParent would make it a
    // child widget.
    if (vobjOwner && vobjOwner != parentWidget())
        setParent(vobjOwner, windowFlags());
    Form_Load();
    // Mode 1 blocks in exec() until the dialog closes; any other mode returns at once, leaving the
    // reports to the caller.
    if (vbytShowMode == 1)
        exec();
    else
        show();
}

void zPBMeter::MeterDisp(const QString &vstrMes1, qint32 vlngMeterVal1, const QString &vstrMes2, qint32 vlngMeterVal2)
{
    report(vstrMes1, vlngMeterVal1, vstrMes2, vlngMeterVal2, false);
}

void zPBMeter::MeterDisp2(const QString &vstrMes1, qint32 vlngMeterAdd1, const QString &vstrMes2,
                          qint32 vlngMeterAdd2)
{
    report(vstrMes1, vlngMeterAdd1, vstrMes2, vlngMeterAdd2, true);
}

// A new value (or an increment, always a change) marks a bar changed; else a
// new text does.
void zPBMeter::report(const QString &text1, qint32 number1, const QString &text2, qint32 number2, bool add)
{
    bool changed[2] = {false, false};
    const QString *texts[2] = {&text1, &text2};
    const qint32 numbers[2] = {number1, number2};
    for (int i = 0; i < 2; ++i) {
        BarState &b = m_bars[i];
        if (numbers[i] != -1) {
            // Example: value 40 with increment 5 becomes 45 and counts as changed; a plain value
            // of 45 over 45 does not.
            const qint32 value = add ? b.value + numbers[i] : numbers[i];
            changed[i] = add || value != b.value;
            b.value = value;
        }
        // A bar whose value did not change still counts as changed when its text differs from what
        // it shows.
        if (!changed[i] && *texts[i] != kKeep)
            changed[i] = *texts[i] != b.shown;
    }
    // Both bars are marked changed on the first report after a load, so the first texts appear
    // even at value 0.
    if (!m_firstDisplay) {
        m_firstDisplay = true;
        changed[0] = changed[1] = true;
    }
    UpdateBars(changed[0], changed[1], text1, text2);
}

bool zPBMeter::ChkRedraw(bool changed1, bool changed2, const QString &text1, const QString &text2) const
{
    const bool changed[2] = {changed1, changed2};
    const QString *texts[2] = {&text1, &text2};
    for (int i = 0; i < (m_use2 ? 2 : 1); ++i) {
        if (!changed[i])
            continue;
        // A changed bar redraws on a multiple of its refresh count, at or past its maximum, or on
        // a new text. Example: with refresh 10, values 1 to 9 are skipped and 10 draws.
        const BarState &b = m_bars[i];
        // A count below 1 set after the load draws every value, as 1 does.
        if (b.value % std::max(b.refresh, 1) == 0 || b.value >= b.max || (*texts[i] != kKeep && *texts[i] != b.shown))
            return true;
    }
    return false;
}

void zPBMeter::UpdateBars(bool changed1, bool changed2, const QString &text1, const QString &text2)
{
    if (!ChkRedraw(changed1, changed2, text1, text2))
        return;
    DrawBars(text1, text2);
    // With the cancel button shown, or when asked, all events run so the button can be clicked;
    // otherwise only non-input events run, throttled.
    if (!m_cancelHide || m_doEvents)
        QCoreApplication::processEvents();
    else
        letTheScreenShow();
}

// The window system shows the form and its drawing only while events run:
// without them the meter stays blank for the whole pass. Input waits (and
// reaches no other window meanwhile); a few times a second is enough.
void zPBMeter::letTheScreenShow()
{
    constexpr qint64 kScreenInterval = 40; // milliseconds
    // Events run at most once per 40 ms; an invalid timer, as after a load, never skips.
    if (m_shown.isValid() && m_shown.elapsed() < kScreenInterval)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_shown.start();
}

void zPBMeter::DrawBars(const QString &text1, const QString &text2)
{
    const QString *texts[2] = {&text1, &text2};
    for (int i = 0; i < (m_use2 ? 2 : 1); ++i) {
        BarState &b = m_bars[i];
        if (*texts[i] != kKeep)
            b.shown = *texts[i];
        // A value past the maximum fills the whole bar; otherwise the fill is value over max of
        // 4600, rounded, so 37 of 100 gives 1702. A maximum of 0 keeps the previous fill.
        if (b.value != -1) {
            if (b.value > b.max)
                b.filled = qint32(kBarWidth);
            else if (b.max != 0)
                b.filled = qint32(std::lround(double(b.value) / b.max * kBarWidth));
        }
        // Counted for each draw, and read by tests through bar().
        ++b.draws;
        Bar *picture = m_pictures[i];
        picture->text = b.shown;
        picture->filled = b.filled;
        // Drawn now: the caller's loop keeps control.
        if (isVisible())
            picture->repaint();
    }
}

void zPBMeter::cmdCancel_Click()
{
    // The flag stays set until the next load or setPrpCancel; prpCancel reads it.
    m_cancel = true;
    emit CancelPush();
}

namespace controls {

MeterProgress::MeterProgress(QWidget *owner) : m_owner(owner) {}

MeterProgress::~MeterProgress()
{
    end();
}

void MeterProgress::begin(const QString &caption, int total)
{
    // A begin while a meter is open ends that meter first.
    end();
    // A total of 0 or less becomes 1, so the maximum and the refresh count stay positive.
    m_total = total > 0 ? total : 1;
    m_meter = new zPBMeter(m_owner);
    m_meter->setPrpCancelHide(true);
    m_meter->setPrpFormPosition(1);
    if (m_owner) {
        const QRect frame = m_owner->frameGeometry();
        // The owner's frame centre in pixels, turned into twips for position 1 of Form_Load.
        m_meter->setPrpFormCenterX(qint32(toTwips(frame.center().x())));
        m_meter->setPrpFormCenterY(qint32(toTwips(frame.center().y())));
        // Saved, so end restores this state instead of enabling a window that was already
        // disabled.
        m_ownerWasEnabled = m_owner->isEnabled();
        m_owner->setEnabled(false);
        // A window of its own stays enabled: the meter does not look disabled.
        m_meter->setEnabled(true);
    }
    m_meter->setWindowTitle(caption);
    // Loaded before the maximum and refresh count are set, so the load resets the earlier values
    // and these settings apply from the next report; the show below does not load again.
    m_meter->Form_Load();
    m_meter->setPrpMeterMax(m_total);
    // Drawn at the start, at the end and whenever the percentage changes.
    m_meter->setPrpRefreshCt1(m_total);
    m_meter->setWindowModality(Qt::ApplicationModal);
    m_meter->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The first report after the load draws the 0% text.
    m_meter->MeterDisp(state::PercentText(0, m_total), 0);
}

void MeterProgress::step(int done)
{
    if (m_meter)
        m_meter->MeterDisp(state::PercentText(done, m_total), done);
}

void MeterProgress::end()
{
    if (!m_meter)
        return;
    // A last draw at the maximum shows 100% before the meter goes.
    m_meter->MeterDisp(QStringLiteral("100%"), m_meter->prpMeterMax());
    // The QPointer turns null on deletion, so a second end, as from the destructor, returns early.
    delete m_meter;
    QApplication::restoreOverrideCursor();
    if (m_owner) {
        // Input that arrived meanwhile goes to the disabled window and is lost.
        QCoreApplication::processEvents();
        m_owner->setEnabled(m_ownerWasEnabled);
    }
}

} // namespace controls
