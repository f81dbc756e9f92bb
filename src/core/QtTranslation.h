#pragma once

class QCoreApplication;

namespace core {

// Qt's own texts (standard buttons, file dialogs, the reasons of failed file
// steps) in Japanese, as the rest of the program speaks; false when the
// translation is not installed, and the program goes on in Qt's English.
bool InstallQtTranslation(QCoreApplication &app);

} // namespace core
