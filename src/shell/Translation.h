#pragma once

class QCoreApplication;

namespace shell {

// Qt's own texts (standard buttons, file dialogs) in Japanese, as the rest of
// the program speaks; false when the translation is not installed, and the
// program goes on in Qt's English.
bool InstallQtTranslation(QCoreApplication &app);

} // namespace shell
