#pragma once

#include "controls/EnterNavigation.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QComboBox;
class QGridLayout;
class QWidget;
class cls_fenEditBox;

namespace shell {

// The input controls of the main window's beam and opening panels: the
// choice lists they offer, the order Enter walks through them and the
// validating wrapper of every free-text box. The handlers that store what
// the user enters belong to the panels; this class only sets them up.
class MainInputs : public QObject
{
    Q_OBJECT
public:
    // Creates the controls on the two panels; cmdNext and cmdBack are the
    // window's own buttons and take part in the Enter order as they are.
    MainInputs(QWidget *beamPanel, QWidget *holePanel, QWidget *cmdNext, QWidget *cmdBack, QObject *parent);
    ~MainInputs() override;

    // The fixed lists, then the catalogue lists from the ring catalogue and
    // the project's usable models.
    void FillLists();
    // The diameter and neighbouring-model lists: nominal diameters as number
    // texts, model marks in their order; the first model is selected (the
    // caller holds the window busy meanwhile).
    void FillCatalogLists(const QVector<double> &sizes, const QStringList &modelMarks);
    // The Enter order of the 62 controls with their groups.
    void RegisterEnterOrder();
    // The 29 validating wrappers with their rules.
    void CreateEditBoxes();

    // The control of a name. A name no control has is a fault of the code
    // that asks, never of the user: it throws std::logic_error.
    QWidget *control(const QString &name) const;
    // The control of a name, nullptr when there is none.
    QWidget *find(const QString &name) const { return m_controls.value(name); }
    // The combo of a name; throws as control() does, also when the control
    // is no combo.
    QComboBox *combo(const QString &name) const;
    // The wrapper of a free-text box (mobjEditBox_<name>); nullptr for the
    // other controls, and throws as control() does for a name none has.
    cls_fenEditBox *editBox(const QString &name) const;
    zPBCRInput &crInput() { return m_crInput; }
    // Where the keys of the registered controls go first (the window's key
    // preview); unset, they go to the Enter navigation.
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> keyPreview;

    // The catalogue's diameters and the marks of the models the open project
    // may use.
    static QVector<double> CatalogSizes();
    static QStringList UsableModelMarks();

protected:
    // Key preview: every key of a registered control reaches the Enter
    // navigation before the control sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The labels, stand-ins and marks that go with the inputs.
    void addPanelExtras(QGridLayout *beamGrid, QGridLayout *holeGrid);

    QHash<QString, QWidget *> m_controls;
    QHash<QString, cls_fenEditBox *> m_editBoxes;
    zPBCRInput m_crInput;
};

} // namespace shell
