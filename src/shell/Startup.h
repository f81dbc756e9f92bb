#pragma once

#include <QString>

#include <functional>

class QWidget;

// The start of the program: the study method, the titles, the newest ring
// database, the catalogue, the project store, and the main window.
namespace modMain {

// The method the user chooses (3 or 4), offered only for an empty command
// line; preset is what the dialog starts with.
using MethodChooser = std::function<int(int preset)>;

// 3 or 4: the chooser's answer when the command line is exactly empty and
// the choice is allowed, else 4.
int ChooseMethod(const QString &commandLine, bool allowed, const MethodChooser &chooser);

// The newest ring database of folder: "Data_new_20.mdb" (only while the
// choice is allowed), else "Data_new_19.mdb", else "Data_new_17.mdb", whether
// it is there or not. A folder of such a name counts as present.
QString ChooseNewestDatabase(const QString &folder, bool allowed);

// Everything up to the main window: globals, service objects, the database,
// the catalogue, the store. chooser may be empty (no dialog: method 4).
void PrepareStartup(const QString &commandLine, const MethodChooser &chooser);

// Fills the open project with the new-project defaults and clears its
// modified flag. Always 0.
int New_Project();

} // namespace modMain
