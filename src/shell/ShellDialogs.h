#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The small dialogs of the shell: the method choice at start-up, the terms
// of use and the about box. Sizes in twips as designed.

// "工法選択": ring III method (3) or the second product line (4).
class dlgTypeSelect : public QDialog
{
    Q_OBJECT
public:
    explicit dlgTypeSelect(QWidget *parent = nullptr);
    int prpMode() const { return m_mode; }
    void setPrpMode(int mode) { m_mode = mode; }

protected:
    // Esc presses the second product line's button; the close box keeps the preset.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_mode = 4;
};

// The terms of use (frm利用規約): only its two buttons end it; the answer
// goes to gblnTermsAccepted.
class TermsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TermsDialog(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The buttons show their pointer-over pictures while the pointer is on them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(bool accepted);
    void showPicture(QPushButton *button, const char *picture);
    bool m_answered = false;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// The about box (dlgバージョン), "バージョン情報".
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

// The old-version message (dlgMes): a refusal with its one button "&OK";
// Ctrl+F3 turns it into the question whether to read the file all the same.
class OldVersionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OldVersionDialog(QWidget *parent = nullptr);
    // Shows the dialog modally: 1 read the file, 2 do not.
    int pmtd_CallMain();
    int result() const { return m_result; }
    // The question state, as Ctrl+F3 brings it.
    void askInstead();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QLabel *m_refusal = nullptr;  // Image1
    QLabel *m_question = nullptr; // Image2
    QPushButton *m_yes = nullptr; // cmdOK
    QPushButton *m_no = nullptr;  // cmdCancel
    int m_result = 2;
};

namespace shell {

// "ベルコール・サルドーラ工法検討システム Ver6." and the minor version and
// revision as two digits each (the last two digits kept).
QString AboutTitle(int minor, int revision);

// The terms text; its first paragraph names the product title in force.
QString TermsText();

} // namespace shell
