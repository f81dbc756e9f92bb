#pragma once

#include <QApplication>

namespace testsupport {

// One GUI application for the whole test run, made by whichever test needs
// it first and never destroyed: tearing it down among the other statics at
// exit would outlive the input devices it owns.
inline QApplication &guiApp()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "velkor_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *instance = new QApplication(argc, argv);
    return *instance;
}

} // namespace testsupport
