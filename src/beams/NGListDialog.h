#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QDialog>
#include <QHash>

class OutlineGrid;
class QLabel;
class QPushButton;
class frmMain;

// The NG list (dlgNGリスト): every NG opening of the current floor, with
// what to do about it, and extra rows for a second fault of the same opening. Filled once when it opens; a click on a row selects the
// opening's row in the beam list. Not modal, owned by the main window.
class NGListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NGListDialog(frmMain &main);
    ~NGListDialog() override;

    OutlineGrid *grid() const { return m_grid; }
    QString infoText() const;
    // Selects the beam-list row of list row n, as a click does.
    void grdGirList_BeforeRowColChange(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void fill();
    void addOpening(const GirderRecord &girder, const SleeveRecord &sleeve, int number, int label);
    int addRow(const QString &kind, const QString &remedy, qint32 sleeveId);
    void showEveryColumn();

    frmMain &m_main;
    OutlineGrid *m_grid = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_info = nullptr;
    bool m_unloaded = false;
    QHash<qint32, int> m_mainRows; // beam-list row of each opening while filling
};
