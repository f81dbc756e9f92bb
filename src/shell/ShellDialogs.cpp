/*
 * Builds the shell's small dialogs: the method choice, the terms of use, the about box and the
 * old-version message. Their geometry is given in twips and turned into pixels through the
 * controls helpers, and their pictures are painted at run time by the helper functions in the
 * unnamed namespace. The terms dialog keeps four hidden labels as a picture store; its event
 * filter swaps the two buttons' icons from that store as the pointer enters and leaves them. The
 * old-version dialog holds both of its states from construction, and askInstead only swaps which
 * widgets show and what they say.
 */
#include "shell/ShellDialogs.h"

#include "controls/PicturePlate.h"
#include "controls/Twips.h"
#include "controls/WindowUtilities.h"
#include "core/VbMath.h"
#include "state/Globals.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A plain picture for a method: a beam with a round opening and its ring.
QPixmap methodPicture(bool ringPlate)
{
    // The pixmap has the pixel size of the 4020 × 3000 twips that dlgTypeSelect scales into its
    // labels.
    QPixmap pixmap(controls::toPixels(4020), controls::toPixels(3000));
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The web is inset 20 px left and right and 40 px top and bottom.
    const QRectF web(20, 40, pixmap.width() - 40, pixmap.height() - 80);
    p.fillRect(web, QColor(220, 220, 220));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(web);
    const QPointF c = web.center();
    // A quarter of the web height, so the hole is half as tall as the web.
    const double r = web.height() / 4;
    // true paints one disc of radius 1.5 r behind the hole; false paints two flat bars, one above
    // the hole (from c.y − 1.4 r) and one below it (from c.y + 1.0 r), each 3.6 r wide and 0.4 r
    // tall.
    if (ringPlate) {
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(c, r * 1.5, r * 1.5);
    } else {
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(c.x() - r * 1.8, c.y() - r * 1.4, r * 3.6, r * 0.4));
        p.drawRect(QRectF(c.x() - r * 1.8, c.y() + r * 1.0, r * 3.6, r * 0.4));
    }
    // The hole is painted last, in white, so it cuts through the web and whatever the branch above
    // painted.
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    return pixmap;
}

QString twoDigits(int n)
{
    // The number is padded with one "0" and then cut to its last two characters: 5 gives "05", 12
    // gives "12", 123 gives "23".
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

// The band across the top of the terms window, with its title.
QPixmap termsHeader(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(30, 110, 60));
    band.setColorAt(1, QColor(200, 230, 210));
    p.fillRect(pixmap.rect(), band);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    // The title font is 300 twips tall, but never under 8 px.
    f.setPixelSize(std::max(8, controls::toPixels(300)));
    p.setFont(f);
    // The title sits in the top 600 twips of the band, 150 twips in from the left.
    p.drawText(QRect(controls::toPixels(150), 0, size.width(), controls::toPixels(600)), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("利用規約"));
    return pixmap;
}

// The question at the bottom left of the terms window; the picture starts
// left of the window, so its text is placed in the part that shows.
QPixmap bottomLeftPicture(const QSize &size, int shownFrom, int shownTo)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(30, 110, 60));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(8, size.height() / 3));
    // shown is in the pixmap's own coordinates, from shownFrom to shownTo across the full height.
    const QRect shown(shownFrom, 0, shownTo - shownFrom, size.height());
    const QString text = QStringLiteral("同意いただけますか？");
    // The font shrinks one pixel at a time until the text fits the shown width less 8 px, and it
    // never goes below 6 px.
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > shown.width() - 8)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(shown, Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

dlgTypeSelect::dlgTypeSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgTypeSelect"));
    setWindowTitle(QStringLiteral("工法選択"));
    controls::FixDialogSize(*this);
    setFixedSize(controls::toPixels(8385, 3975));

    auto *label = new QLabel(QStringLiteral("検討する工法を選択してください"), this);
    label->setObjectName(QStringLiteral("Label2"));
    auto *pictures = new QHBoxLayout;
    auto *buttons = new QHBoxLayout;
    // One picture and one button for each method; method 3 gets the disc picture and method 4 gets
    // the two-bar picture.
    for (int method : {3, 4}) {
        auto *picture = new QLabel(this);
        picture->setPixmap(methodPicture(method == 3));
        picture->setScaledContents(true);
        // The picture is painted at full size and scaled down by a factor of 1.2 into the label by
        // setScaledContents.
        picture->setFixedSize(controls::toPixels(4020, 3000) / 1.2);
        pictures->addWidget(picture);
        auto *button = new QPushButton(method == 3 ? QStringLiteral("ベルコールⅢ") : QStringLiteral("サルドーラ"), this);
        button->setObjectName(method == 3 ? QStringLiteral("cmd_Type3") : QStringLiteral("cmd_Type4"));
        // With autoDefault off, a button that has focus does not become the dialog's default.
        button->setAutoDefault(false);
        // The clicked method is stored before accept(), so the caller reads it through prpMode
        // once exec returns.
        connect(button, &QPushButton::clicked, this, [this, method] {
            m_mode = method;
            accept();
        });
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(pictures);
    layout->addLayout(buttons);
}

void dlgTypeSelect::keyPressEvent(QKeyEvent *event)
{
    // Esc ends the dialog as accepted, with method 4, not as a rejection.
    if (event->key() == Qt::Key_Escape) {
        m_mode = 4;
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TermsDialog::TermsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm利用規約"));
    // The title takes gstrSystemName as it is when the dialog is built.
    setWindowTitle(gstrSystemName);
    // No close command of its own: only the two buttons end it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(controls::toPixels(7470, 5040));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    auto *text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("txtMes"));
    text->setReadOnly(true);
    text->setPlainText(shell::TermsText());
    text->setGeometry(controls::TwipsRect{120, 600, 7215, 3495}.toPixels());

    auto *header = new QLabel(this);
    header->setObjectName(QStringLiteral("Image1(1)"));
    header->setGeometry(controls::TwipsRect{0, 0, 8880, 960}.toPixels());
    // The header pixmap is painted to the label's size, so the geometry must be set first.
    header->setPixmap(termsHeader(header->size()));
    // The header (0–960 twips) overlaps the text box (from 600 twips down); lowering it keeps the
    // text box on top.
    header->lower();
    auto *question = new QLabel(this);
    question->setObjectName(QStringLiteral("Image1(0)"));
    // The label starts 700 twips left of the window, so window x = 0 is picture x = 700, and
    // picture x = 3100 is window x = 2400, where btnOK begins.
    question->setGeometry(controls::TwipsRect{-700, 4250, 3825, 600}.toPixels());
    // The visible part of the picture ends before the first button.
    question->setPixmap(bottomLeftPicture(question->size(), controls::toPixels(700), controls::toPixels(3100)));

    // One plate size serves the four pictures and the buttons' icon size.
    const QSize plate = controls::toPixels(2300, 420);
    const struct
    {
        const char *name, *label;
        QColor colour;
    } pictures[] = {
        {"imgOK1", "同意する", QColor(30, 110, 60)},
        {"imgOK2", "同意する", QColor(45, 150, 85)},
        {"imgNG1", "同意しない", QColor(150, 40, 40)},
        {"imgNG2", "同意しない", QColor(195, 60, 60)},
    };
    // The four labels are never shown; showPicture finds them by object name and copies their
    // pixmaps onto the buttons.
    for (const auto &picture : pictures) {
        auto *image = new QLabel(this);
        image->setObjectName(QString::fromLatin1(picture.name));
        image->setPixmap(controls::PicturePlate(QString::fromUtf8(picture.label), picture.colour, plate.width(),
                                                plate.height()));
        image->hide();
    }

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setAccessibleName(QStringLiteral("同意する"));
    m_ok->setGeometry(controls::TwipsRect{2400, 4320, 2415, 510}.toPixels());
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setAccessibleName(QStringLiteral("同意しない"));
    m_cancel->setGeometry(controls::TwipsRect{4920, 4320, 2415, 510}.toPixels());
    // The dialog watches both buttons for Enter and Leave events in its eventFilter.
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setIconSize(plate);
        button->installEventFilter(this);
    }
    // The buttons start with their normal pictures, the "1" pictures.
    showPicture(m_ok, "imgOK1");
    showPicture(m_cancel, "imgNG1");
    connect(m_ok, &QPushButton::clicked, this, [this] { answer(true); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { answer(false); });
}

void TermsDialog::showPicture(QPushButton *button, const char *picture)
{
    // A name with no matching label leaves the button's icon as it was.
    if (const auto *image = findChild<QLabel *>(QString::fromLatin1(picture)))
        button->setIcon(QIcon(image->pixmap()));
}

bool TermsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter shows the "2" picture and Leave shows the "1" picture; the event is then passed on to
    // the base filter, not swallowed.
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == m_ok)
            showPicture(m_ok, enter ? "imgOK2" : "imgOK1");
        else if (watched == m_cancel)
            showPicture(m_cancel, enter ? "imgNG2" : "imgNG1");
    }
    return QDialog::eventFilter(watched, event);
}

void TermsDialog::answer(bool accepted)
{
    // The answer is written to the global as vbTrue or 0 before the dialog ends.
    gblnTermsAccepted = accepted ? vbTrue : 0;
    // m_answered is set before done(), so closeEvent lets through any close that follows the
    // answer.
    m_answered = true;
    done(accepted ? Accepted : Rejected);
}

void TermsDialog::closeEvent(QCloseEvent *event)
{
    // Alt+F4 and the window manager's close do nothing.
    if (!m_answered)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TermsDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc is no answer either.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgバージョン"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    controls::FixDialogSize(*this);
    setFixedSize(controls::toPixels(6120, 3450));
    // The window icon is taken from the parent only when there is one.
    if (parent)
        setWindowIcon(parent->windowIcon());
    // The version numbers come from the build's macros and are formatted by shell::AboutTitle.
    auto *title = new QLabel(shell::AboutTitle(VELKOR_VERSION_MINOR, VELKOR_VERSION_PATCH), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setStyleSheet(QStringLiteral("color: green; font-weight: bold; font-size: 9pt;"));
    title->move(controls::toPixels(1260), controls::toPixels(330));
    auto *note = new QLabel(QStringLiteral("鉄骨梁ウェブ開口の補強リング検討"), this);
    note->move(controls::toPixels(1260), controls::toPixels(900));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(controls::TwipsRect{4560, 2820, 1455, 495}.toPixels());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

OldVersionDialog::OldVersionDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMes"));
    controls::FixDialogSize(*this);
    setFixedSize(controls::toPixels(7410, 1545));
    // Both icons are 480 twips square.
    const int icon = controls::toPixels(480);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Image1"));
    m_refusal->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(icon, icon));
    m_refusal->setGeometry(controls::TwipsRect{240, 240, 480, 480}.toPixels());
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("Image2"));
    m_question->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon, icon));
    // The question icon shares the refusal icon's place; only one of the two is shown at a time.
    m_question->setGeometry(m_refusal->geometry());
    m_question->hide();
    m_text = new QLabel(QStringLiteral("このファイルは古いバージョンのため、本バージョンでは読み込めません。"), this);
    m_text->setObjectName(QStringLiteral("lblText"));
    m_text->setGeometry(controls::TwipsRect{960, 300, 6240, 360}.toPixels());
    m_yes = new QPushButton(QStringLiteral("はい"), this);
    m_yes->setObjectName(QStringLiteral("cmdOK"));
    m_yes->setGeometry(controls::TwipsRect{4320, 960, 1335, 375}.toPixels());
    m_yes->hide();
    // In the refusal state this is the only visible button; askInstead relabels it and keeps its
    // result of 2.
    m_no = new QPushButton(QStringLiteral("&OK"), this);
    m_no->setObjectName(QStringLiteral("cmdCancel"));
    m_no->setGeometry(controls::TwipsRect{5820, 960, 1335, 375}.toPixels());
    // As the default button it answers Enter with 2.
    m_no->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, [this] {
        m_result = 1;
        accept();
    });
    connect(m_no, &QPushButton::clicked, this, [this] {
        m_result = 2;
        reject();
    });
}

int OldVersionDialog::pmtd_CallMain()
{
    // m_result is reset to 2 before each show, so Esc, the close box or an earlier answer all give
    // 2 unless "はい" is clicked.
    m_result = 2;
    setWindowTitle(gstrSystemName);
    exec();
    return m_result;
}

void OldVersionDialog::askInstead()
{
    m_text->setText(QStringLiteral("このファイルは古いバージョンのファイルですが、読み込みますか？"));
    m_refusal->hide();
    m_question->show();
    m_no->setText(QStringLiteral("いいえ"));
    m_yes->show();
}

void OldVersionDialog::keyPressEvent(QKeyEvent *event)
{
    // Only Ctrl by itself with F3 counts; Ctrl+Shift+F3 goes to the base handler.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::ControlModifier) {
        askInstead();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace shell {

// With minor 3 and revision 7 the result ends in "Ver6.03.07".
QString AboutTitle(int minor, int revision)
{
    return QStringLiteral("ベルコール・サルドーラ工法検討システム Ver6") + QLatin1Char('.') + twoDigits(minor)
        + QLatin1Char('.') + twoDigits(revision);
}

QString TermsText()
{
    // %1 is filled from gstrProductName at each call, so the text follows the global's current
    // value; paragraphs are separated by \r\n\r\n.
    return QStringLiteral("本ソフトウェア（%1）は、鉄骨梁のウェブ開口と補強リングの検討のために無償で提供されます。"
                          "本ソフトウェアに関する権利は、その権利者に帰属します。\r\n\r\n"
                          "本ソフトウェアの計算結果は設計者の判断を助けるものであり、"
                          "設計の最終的な責任は利用者にあります。\r\n\r\n"
                          "本ソフトウェアの利用により生じたいかなる損害についても、権利者は責任を負いません。\r\n\r\n"
                          "以上の条件に同意される場合は「同意する」を、同意されない場合は「同意しない」を押してください。")
        .arg(gstrProductName);
}

} // namespace shell
