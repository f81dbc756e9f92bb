#include "shell/CatalogDialogs.h"

#include "state/Globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct FileEntry
{
    QString name;
    int format;
};

// The files a mode offers, in list order.
QList<FileEntry> filesOf(bool databases)
{
    if (databases)
        return {{gstrNewestDBFileName, 1},
                {QStringLiteral("Data_new_14.mdb"), 1},
                {QStringLiteral("Data_new_13.mdb"), 1},
                {QStringLiteral("Data_new.mdb"), 2}};
    return {{QStringLiteral("DrmRSVHH2_13.mst"), 1}, {QStringLiteral("DrmRSVHH2.mst"), 2}};
}

} // namespace

dlgDBSelect::dlgDBSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDBSelect"));
    setWindowTitle(QStringLiteral("使用ファイルの選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("使用ファイル名"), this);
    label->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label, 0, 0);
    m_files = new QComboBox(this);
    m_files->setObjectName(QStringLiteral("cboDBFileName"));
    grid->addWidget(m_files, 0, 1, 1, 2);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &dlgDBSelect::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setPrpMode(true);
}

void dlgDBSelect::setPrpMode(bool databases)
{
    m_mode = databases;
    m_files->clear();
    const QList<FileEntry> files = filesOf(databases);
    for (const FileEntry &f : files)
        m_files->addItem(f.name);
    // The file in use; any other than the first ones selects the last.
    int at = int(files.size()) - 1;
    for (int i = 0; i + 1 < files.size(); ++i) {
        if (gstrDBFileName == files[i].name) {
            at = i;
            break;
        }
    }
    m_files->setCurrentIndex(at);
}

void dlgDBSelect::cmdOK_Click()
{
    const QList<FileEntry> files = filesOf(m_mode);
    const int at = m_files->currentIndex();
    if (at >= 0 && at < files.size()) {
        gstrDBFileName = files[at].name;
        gintDBFormat = files[at].format;
    }
    accept();
}
