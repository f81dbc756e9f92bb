#pragma once

#include "print/PrintSurface.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class frmMain;

namespace outputwindows {
class PagePreview;
}

// The diagnostics window of a "/Debug" start: runs the engine on fixed test
// openings and prints the selection guide of one candidate (印刷テスト) or
// writes the values of every candidate to text files (数値チェック).
class dlgDebug1 : public QDialog
{
public:
    explicit dlgDebug1(QWidget *owner = nullptr);

    // How the window is shown; tests drive it instead.
    static std::function<void(dlgDebug1 &)> &modalHook();
    // Shows the window modally over owner.
    static void ShowOver(QWidget *owner);

    void Form_Load();
    void cmdTest_Click();
    void cmdTest2_Click();

    // The pages of the last 印刷テスト.
    const print::PrintSurface &printer() const { return m_printer; }
    // The folder 数値チェック writes into.
    static QString TestDataFolder();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();

    QComboBox *m_kind = nullptr;
    QGroupBox *m_frame = nullptr;
    QRadioButton *m_options[5] = {};
    outputwindows::PagePreview *m_preview = nullptr;
    QPushButton *m_test = nullptr;
    QPushButton *m_test2 = nullptr;
    print::PrintSurface m_printer; // VSPrinter1
};

namespace outputwindows {

// The main window's status-bar click opens the diagnostics window (the
// window itself allows it only under "/Debug").
void InstallDiagnostics(frmMain &window);

} // namespace outputwindows
