#include "shell/ShellDialogs.h"

#include "controls/Twips.h"
#include "state/Globals.h"
#include "core/VbMath.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A plain picture for a method: a beam with a round opening and its ring.
QPixmap methodPicture(bool ringPlate)
{
    QPixmap pixmap(controls::toPixels(4020), controls::toPixels(3000));
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF web(20, 40, pixmap.width() - 40, pixmap.height() - 80);
    p.fillRect(web, QColor(220, 220, 220));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(web);
    const QPointF c = web.center();
    const double r = web.height() / 4;
    if (ringPlate) {
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(c, r * 1.5, r * 1.5);
    } else {
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(c.x() - r * 1.8, c.y() - r * 1.4, r * 3.6, r * 0.4));
        p.drawRect(QRectF(c.x() - r * 1.8, c.y() + r * 1.0, r * 3.6, r * 0.4));
    }
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    return pixmap;
}

QString twoDigits(int n)
{
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

} // namespace

dlgTypeSelect::dlgTypeSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgTypeSelect"));
    setWindowTitle(QStringLiteral("工法選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::toPixels(8385, 3975));

    auto *label = new QLabel(QStringLiteral("検討する工法を選択してください"), this);
    label->setObjectName(QStringLiteral("Label2"));
    auto *pictures = new QHBoxLayout;
    auto *buttons = new QHBoxLayout;
    for (int method : {3, 4}) {
        auto *picture = new QLabel(this);
        picture->setPixmap(methodPicture(method == 3));
        picture->setScaledContents(true);
        picture->setFixedSize(controls::toPixels(4020, 3000) / 1.2);
        pictures->addWidget(picture);
        auto *button = new QPushButton(method == 3 ? QStringLiteral("ベルコールⅢ") : QStringLiteral("サルドーラ"), this);
        button->setObjectName(method == 3 ? QStringLiteral("cmd_Type3") : QStringLiteral("cmd_Type4"));
        button->setAutoDefault(false);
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

    auto *ok = new QPushButton(QStringLiteral("同意する"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(controls::TwipsRect{2400, 4320, 2415, 510}.toPixels());
    auto *cancel = new QPushButton(QStringLiteral("同意しない"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(controls::TwipsRect{4920, 4320, 2415, 510}.toPixels());
    connect(ok, &QPushButton::clicked, this, [this] { answer(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { answer(false); });
}

void TermsDialog::answer(bool accepted)
{
    gblnTermsAccepted = accepted ? vbTrue : 0;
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::toPixels(6120, 3450));
    if (parent)
        setWindowIcon(parent->windowIcon());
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::toPixels(7410, 1545));
    const int icon = controls::toPixels(480);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Image1"));
    m_refusal->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(icon, icon));
    m_refusal->setGeometry(controls::TwipsRect{240, 240, 480, 480}.toPixels());
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("Image2"));
    m_question->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon, icon));
    m_question->setGeometry(m_refusal->geometry());
    m_question->hide();
    m_text = new QLabel(QStringLiteral("このファイルは古いバージョンのため、本バージョンでは読み込めません。"), this);
    m_text->setObjectName(QStringLiteral("lblText"));
    m_text->setGeometry(controls::TwipsRect{960, 300, 6240, 360}.toPixels());
    m_yes = new QPushButton(QStringLiteral("はい"), this);
    m_yes->setObjectName(QStringLiteral("cmdOK"));
    m_yes->setGeometry(controls::TwipsRect{4320, 960, 1335, 375}.toPixels());
    m_yes->hide();
    m_no = new QPushButton(QStringLiteral("&OK"), this);
    m_no->setObjectName(QStringLiteral("cmdCancel"));
    m_no->setGeometry(controls::TwipsRect{5820, 960, 1335, 375}.toPixels());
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
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::ControlModifier) {
        askInstead();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace shell {

QString AboutTitle(int minor, int revision)
{
    return QStringLiteral("ベルコール・サルドーラ工法検討システム Ver6") + QLatin1Char('.') + twoDigits(minor)
        + QLatin1Char('.') + twoDigits(revision);
}

QString TermsText()
{
    return QStringLiteral("本ソフトウェア（%1）は、鉄骨梁のウェブ開口と補強リングの検討のために無償で提供されます。"
                          "本ソフトウェアに関する権利は、その権利者に帰属します。\r\n\r\n"
                          "本ソフトウェアの計算結果は設計者の判断を助けるものであり、"
                          "設計の最終的な責任は利用者にあります。\r\n\r\n"
                          "本ソフトウェアの利用により生じたいかなる損害についても、権利者は責任を負いません。\r\n\r\n"
                          "以上の条件に同意される場合は「同意する」を、同意されない場合は「同意しない」を押してください。")
        .arg(gstrProductName);
}

} // namespace shell
