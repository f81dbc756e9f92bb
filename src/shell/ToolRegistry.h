#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace shell {

// Every command of the main window is a tool with a text ID: the items of
// the menu bar, the buttons of the nine toolbars, the two popup menus and
// the text, label and combo tools of the settings toolbar. A tool may stand
// in several places with a caption of each place; all of them raise the one
// ToolClick with the tool's ID, and its visible and enabled states are one.
class ToolRegistry : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Button, Menu, TextBox, Label, ComboBox };

    // Builds the menu bar, the toolbars and the popups of window.
    explicit ToolRegistry(QMainWindow *window);
    ~ToolRegistry() override;

    bool contains(const QString &id) const { return m_tools.contains(id); }
    Kind kind(const QString &id) const;
    QStringList ids() const;

    bool visible(const QString &id) const;
    void setVisible(const QString &id, bool visible);
    bool enabled(const QString &id) const;
    void setEnabled(const QString &id, bool enabled);
    // The caption of a button or menu, the text of a text or label tool, the
    // shown item of a combo tool.
    QString text(const QString &id) const;
    // Sets the text of a text or label tool (no TextChange: only the user's
    // typing raises it).
    void setText(const QString &id, const QString &text);
    int listIndex(const QString &id) const;
    void setListIndex(const QString &id, int index);
    QKeySequence shortcut(const QString &id) const;

    // The captions of a place in order, "-" for a separator: "メニューバー"
    // gives the menu titles, a menu or popup ID its items, a toolbar name
    // its tools.
    QStringList placeCaptions(const QString &place) const;
    QStringList placeIds(const QString &place) const;
    QStringList toolBarNames() const;
    QMenuBar *menuBar() const { return m_menuBar; }
    QToolBar *toolBar(const QString &name) const { return m_toolBars.value(name); }
    QMenu *popup(const QString &id) const;
    // The tool's place actions (first the one that carries the shortcut).
    QList<QAction *> actions(const QString &id) const;
    QLineEdit *textTool(const QString &id) const;
    QComboBox *comboTool(const QString &id) const;

    // Repaints the toolbars again after a batch of changes when true.
    void setRedraw(bool redraw);
    // Lays the shown toolbars out in rows no wider than width (pixels), in
    // their order, so no tool hides behind an extension button. Gives the
    // height the rows beyond the first take (pixels).
    int wrapToolBars(int width);

signals:
    void ToolClick(const QString &id);
    // The user typed into a text tool.
    void TextChange(const QString &id);
    // The selection of a combo tool changed.
    void ComboSelChange(const QString &id);
    // A key went down in a text tool.
    void ToolKeyDown(const QString &id, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tool
    {
        Kind kind = Kind::Button;
        QString caption;
        QList<QAction *> actions; // places; a menu's title action, a widget's toolbar action
        QMenu *menu = nullptr;
        QWidget *widget = nullptr;
        bool visible = true;
        bool enabled = true;
    };
    QAction *placeAction(const QString &id, const QString &caption, QWidget *parent);

    QMainWindow *m_window;
    QHash<QString, Tool> m_tools;
    QHash<QString, QToolBar *> m_toolBars;
    QHash<QString, QStringList> m_placeIds;
    QHash<QString, QStringList> m_placeCaptions;
    QStringList m_barOrder;
    QMenuBar *m_menuBar = nullptr;
};

} // namespace shell
