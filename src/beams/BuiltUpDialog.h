#pragma once

#include "controls/EnterNavigation.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class cls_fenEditBox;

// "ビルドHの寸法入力": the four dimensions of a built-up H section, with a
// warning when the depth lies beyond the range the structure allows.
// No meta-object of its own: the meta-object compiler takes no such name.
class dlgビルドH : public QDialog
{
public:
    explicit dlgビルドH(QWidget *parent = nullptr);
    ~dlgビルドH() override;

    // Shows the dialog over owner with the size text and the structure (1
    // S造, 2 SRC造); on OK (result 1) size becomes the typed dimensions,
    // else (result 2) it stays.
    static int pmtd_CallMain(QWidget *owner, QString &size, qint32 structure);

    void Load(const QString &size, qint32 structure);
    // The warning shown while the depth is beyond 1200 mm (SRC造) or 2400 mm.
    void CheckDepthRange();
    void cmdOK_Click();
    QString size() const { return m_size; }
    int result() const { return m_result; }

protected:
    // The form sees every key of its inputs first: Enter moves on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_boxes[4] = {};
    cls_fenEditBox *m_editBoxes[4] = {};
    QLabel *m_error = nullptr;
    zPBCRInput m_crInput;
    QString m_size;
    qint32 m_structure = 1;
    int m_result = 2;
};
