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

private:
    void answer(bool accepted);
    bool m_answered = false;
};

// The about box (dlgバージョン), "バージョン情報".
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

namespace shell {

// "ベルコール・サルドーラ工法検討システム Ver6." and the minor version and
// revision as two digits each (the last two digits kept).
QString AboutTitle(int minor, int revision);

// The terms text; its first paragraph names the product title in force.
QString TermsText();

} // namespace shell
