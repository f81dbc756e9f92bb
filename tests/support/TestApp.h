#pragma once

#include <QCoreApplication>

namespace testsupport {

// The one application object of a test run, made by whichever test needs it
// first and never destroyed: tearing it down among the other statics at exit
// would outlive the input devices it owns. A run cannot change its kind, so
// asking for another kind than the one made is fatal.
template <typename App>
App &testApp()
{
    if (auto *existing = qobject_cast<App *>(QCoreApplication::instance()))
        return *existing;
    if (QCoreApplication::instance())
        qFatal("testApp: another kind of application object came first");
    static int argc = 1;
    static char name[] = "velkor_tests";
    static char *argv[] = {name, nullptr};
    static App *instance = new App(argc, argv);
    return *instance;
}

} // namespace testsupport
