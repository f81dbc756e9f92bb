#pragma once

#include <QList>
#include <QObject>

#include <functional>

class frmMain;

namespace beams {

// The structural edit commands of the main window: beams added, copied
// (also onto another floor), deleted and moved; openings added, copied and
// deleted. Every refusal and question comes before the first change; each
// command ends with the list refilled and the right row current.
class StructuralEdits : public QObject
{
    Q_OBJECT
public:
    explicit StructuralEdits(frmMain &window);

    // copy: the current beam onto the floor targetFloorId (0: its own);
    // else a new default beam on the current floor.
    void AddGirder(bool copy, qint32 targetFloorId = 0);
    void DeleteGirders();
    // 3 one place up, 4 one place down within the floor.
    void MoveGirders(quint8 direction);
    void AddSleeve(bool copy);
    void DeleteSleeves();

    // The floor chooser of the copy onto another floor: the chosen floor,
    // 0 when cancelled. Tests answer it without a screen.
    std::function<qint32(qint32 preset)> chooseFloor;

private:
    // The beams of the selected rows (an opening row counts for its beam),
    // ascending, each once.
    QList<qint32> selectedGirders() const;
    void selectGirder(qint32 girderId);
    void finishSleeveAddition(qint32 sleeveId, int topRow);

    frmMain &m_window;
};

} // namespace beams
