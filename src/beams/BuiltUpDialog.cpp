/*
 * A modal dialog that edits the four dimensions of a built-up H section. Load splits a size text
 * into the four boxes and checks the depth at once. The depth box checks itself against a limit
 * chosen by the structure code, and OK rebuilds the size as the four numbers joined by '*'.
 * pmtd_CallMain builds, loads and runs the dialog and writes the new size back only when the
 * result is 1. Key presses on the boxes and the OK button go first to m_crInput through an event
 * filter.
 */
#include "beams/BuiltUpDialog.h"

#include "catalog/RolledSections.h"
#include "controls/EditBoxWrapper.h"
#include "controls/WindowUtilities.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "state/ModMain.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The section drawn anew: flanges, web and the four dimension names, each
// name whole inside the picture (the width's name above the flange).
QPixmap sectionPicture()
{
    // The picture is a fixed 150×140 pixels, and top depends on the font height. With a height of
    // 16, the top flange starts at 22 and the bottom flange ends at 22+100 = 122, inside the 140.
    QPixmap pixmap(150, 140);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = p.fontMetrics().height() + 6; // the flange's top, below the width's name
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(35, top, 80, 12);
    p.drawRect(35, top + 88, 80, 12);
    p.drawRect(70, top + 12, 10, 76);
    p.setPen(QColor(80, 80, 80));
    p.drawLine(20, top, 20, top + 100);
    p.drawText(4, top + 55, QStringLiteral("D"));
    p.drawLine(35, top - 4, 115, top - 4);
    p.drawText(QRect(35, 0, 80, top - 5), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("B"));
    p.drawText(84, top + 55, QStringLiteral("tw"));
    p.drawText(120, top + 10, QStringLiteral("tf"));
    return pixmap;
}

} // namespace

dlgビルドH::dlgビルドH(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgビルドH"));
    setWindowTitle(QStringLiteral("ビルドHの寸法入力"));
    controls::FixDialogSize(*this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ビルドHの各寸法を入力して下さい。"), this));
    auto *grid = new QGridLayout;
    // names and headings pair by index. The boxes run D, B, tw, tf, and both Load and cmdOK_Click
    // depend on that order.
    const char *const names[] = {"txtWH", "txtFH", "txtWT", "txtFT"};
    const char *const headings[] = {"D(はり成)", "B(はり幅)", "tw(ウェブ厚)", "tf(フランジ厚)"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(headings[i]), this), 0, 2 * i);
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(QString::fromUtf8(names[i]));
        m_boxes[i]->setProperty("caption", QString::fromUtf8(headings[i]));
        m_boxes[i]->setAlignment(Qt::AlignRight);
        // The width fits "00000.000", five integer digits and three decimals, plus a margin of 12
        // pixels.
        m_boxes[i]->setMinimumWidth(m_boxes[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 12);
        grid->addWidget(m_boxes[i], 1, 2 * i);
        if (i < 3)
            grid->addWidget(new QLabel(QStringLiteral("×"), this), 1, 2 * i + 1);
    }
    layout->addLayout(grid);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picSection"));
    picture->setPixmap(sectionPicture());
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    m_error = new QLabel(QStringLiteral("注）はり成Dが適用範囲外です"), this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_error->hide();
    layout->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &dlgビルドH::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The four boxes and then OK are registered with m_crInput. The filter at the end is installed
    // on each registered entry, counting from 1.
    for (int i = 0; i < 4; ++i)
        m_crInput.SetControlBox(m_boxes[i], 0);
    m_crInput.SetControlBox(ok, 0);
    for (int i = 0; i < 4; ++i) {
        // Each box takes numbers with decimals and refuses an empty text.
        m_editBoxes[i] = new cls_fenEditBox(this);
        m_editBoxes[i]->setPrpTextBox(m_boxes[i]);
        m_editBoxes[i]->setPrpNumeric(true);
        m_editBoxes[i]->setPrpMinorityOK(true);
        m_editBoxes[i]->setPrpNullStringOK(false);
    }
    // Only the depth box rechecks the range when it is validated.
    connect(m_editBoxes[0], &cls_fenEditBox::Validate, this, &dlgビルドH::CheckDepthRange);
    for (int i = 1; i <= m_crInput.count(); ++i)
        m_crInput.entry(i).control->installEventFilter(this);
}

dlgビルドH::~dlgビルドH() = default;

void dlgビルドH::Load(const QString &size, qint32 structure)
{
    m_size = size;
    m_structure = structure;
    m_result = 2;
    QVector<double> values;
    // The boxes take elements 1 to 4 of the split, and value() gives 0 for any missing element, so
    // a short size text fills the trailing boxes with a formatted 0.
    modMain::Split_SizeText(size, values);
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->setText(modMain::FormatRound3(values.value(i + 1)));
    CheckDepthRange();
}

int dlgビルドH::pmtd_CallMain(QWidget *owner, QString &size, qint32 structure)
{
    dlgビルドH dialog(owner);
    dialog.Load(size, structure);
    dialog.exec();
    if (dialog.result() == 1)
        size = dialog.size();
    return dialog.result();
}

void dlgビルドH::CheckDepthRange()
{
    // The limit is 1200 for structure 2 and 2400 otherwise, and the note shows only above it. With
    // structure 2, a depth of 1200 passes and 1201 shows the note. The note does not stop OK.
    const double depth = zPBComProc::CDblSafe(m_boxes[0]->text());
    m_error->setVisible(depth > (m_structure == 2 ? 1200 : 2400));
}

void dlgビルドH::cmdOK_Click()
{
    QStringList parts;
    // Each box is parsed and formatted again, so the result joins the numbers with '*' in the
    // order D, B, tw, tf.
    for (QLineEdit *box : m_boxes)
        parts << core::NumberText(zPBComProc::CDblSafe(box->text()));
    m_size = parts.join(QLatin1Char('*'));
    m_result = 1;
    accept();
}

bool dlgビルドH::eventFilter(QObject *watched, QEvent *event)
{
    // A key press on any watched control goes to m_crInput first. When it reports the key as
    // handled, the event is consumed; otherwise normal processing continues.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_crInput.KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
