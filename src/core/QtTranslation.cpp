/*
 * Loads Qt's Japanese qtbase catalogue from Qt's translations folder into a translator parented to
 * the application, then installs it.
 */
#include "core/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace core {

bool InstallQtTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On a failed load the translator is freed at once; otherwise the application owns it.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace core
