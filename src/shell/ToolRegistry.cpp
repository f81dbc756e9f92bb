/*
 * Builds the main window's menu bar, two popup menus and toolbars from static tables, and
 * registers every tool by its id in m_tools. One id may stand in several places, such as
 * mnuFileOpen on the File menu and on a toolbar; each place gets its own QAction, and the setters
 * apply state to all of a tool's actions and widget. m_placeIds and m_placeCaptions record each
 * menu's or bar's entries in order, with "-" for separators. Clicks, edits, list changes and keys
 * in the text boxes leave as signals that carry the tool id.
 */
#include "shell/ToolRegistry.h"

#include "core/Text.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace shell {

namespace {

struct Item
{
    // Separators leave caption null as well.
    const char *id; // nullptr: separator
    const char *caption;
};

constexpr Item kSep{nullptr, nullptr};

// The place name under which the menu bar's own menus are listed.
const QString kMenuBar = QStringLiteral("メニューバー");

struct MenuDef
{
    Item title;
    std::initializer_list<Item> items;
};

// The menu bar's menus, then the two popups (opened by the lists).
const MenuDef kMenus[] = {
    {{"mnuFile", "ファイル(&F)"},
     {{"mnuFileNew", "新規作成(&N)"}, {"mnuFileOpen", "開く(&O)..."}, kSep, {"ID_CSV_Read", "CSVインポート"},
      {"ID_CSV_Write", "CSVエクスポート"}, kSep, {"mnuFileSave", "上書き保存(&S)"},
      {"mnuFileSaveReName", "名前を付けて保存(&A)..."}, kSep, {"mnuFileInsert", "ファイルから挿入(&I)..."}, kSep,
      {"mnuFilePrint", "印刷(&P)"}, kSep, {"mnuFilePara", "設計条件(&J)..."}, kSep,
      {"ID_FileUseVelkor", "使用リング(&H)..."}, {"ID_UseFile", "使用ファイルの選択"},
      {"ID_KataPinMode", "片ピン時応力計算方法の選択"}, kSep, {"mnuFileExit", "終了(&X)"}}},
    {{"mnuEdit", "編集(&E)"},
     {{"mnuEditAddGir", "梁の追加(&A)"}, {"mnuEditCopyGir", "梁のコピー(&C)"}, {"mnuEditDeleteGir", "梁の削除(&D)"},
      {"mnuEditNameAll", "梁符号の一括変更(&F)..."}, kSep, {"mnuEditAddVQ", "補強リングの追加(&H)"},
      {"mnuEditCopyVQ", "補強リングのコピー(&P)"}, {"mnuEditDeleteVQ", "補強リングの削除(&E)"}, kSep,
      {"mnuEditAddFloor", "階の追加(&L)"}, {"mnuEditCopyFloor", "階コピー(&O)"},
      {"mnuEditDeleteFloor", "階の削除(&R)"}}},
    {{"mnuView", "表示(&V)"},
     {{"mnuEditNGList", "NGリスト(&N)..."}, kSep, {"mnuViewOpen", "表をすべて展開する(&O)"},
      {"mnuViewClose", "表をすべて折りたたむ(&C)"}, kSep, {"mnuViewSortName", "梁符号順に並べ替え(&G)"},
      {"mnuViewSortTori", "通り順に並べ替え(&S)"}}},
    {{"mnuHelp", "ヘルプ(&H)"}, {{"mnuHelpKiyaku", "利用規約(&R)"}, {"mnuHelpVersion", "バージョン情報(&A)"}}},
    {{"mnuServiceMode", "確認モード(&S)"},
     {{"mnuServiceOutput", "計算結果表示(&C)..."}, {"mnuServicePrint", "詳細計算書出力(&P)..."}}},
};
// Only entries of kMenus with an index below this are added to the menu bar.
constexpr int kMenuBarMenus = 5;

const MenuDef kPopups[] = {
    {{"PopUp1", "ポップアップ1"}, {{"P1Select", "選択"}, {"P1UnSelect", "解除"}}},
    {{"PopUp2", "ポップアップ2"},
     {{"mnuViewOpen", "表をすべて展開する(&O)"}, {"mnuViewClose", "表をすべて折りたたむ(&C)"}, kSep,
      {"mnuViewSortName", "梁符号順に並べ替え(&G)"}, {"mnuViewSortTori", "通り順に並べ替え(&S)"}}},
};

struct BarDef
{
    const char *name;
    std::initializer_list<Item> items;
};

// Ids starting "lbl", "txt" or "cbo" become a label, line edit or combo box on the bar; every
// other id becomes a plain action.
const BarDef kBars[] = {
    {"ツールバー", {{"mnuFileOpen", "開く"}, kSep, {"mnuFileSave", "保存"}, kSep, {"mnuFilePrint", "印刷"}}},
    {"ツールバーベルコール",
     {{"mnuEditAddVQ", "補強リングの追加(&H)"}, {"mnuEditCopyVQ", "補強リングのコピー(&P)"},
      {"mnuEditDeleteVQ", "補強リングの削除(&E)"}}},
    {"設定用ツールバー",
     {{"lbl物件名", "物件名"}, {"txtKouji", "物件名"}, {"cmd物件", "物件詳細..."}, kSep, {"lbl階高", "階名"},
      {"txtFloor", "階高名"}, {"cmd階", "階詳細..."}, {"cmdFloorLeft", "階を左へ移動"},
      {"cmdFloorRight", "階を右へ移動"}, kSep, {"lbl検討方法", "検討方法"}, {"cboMode", "検討モード"}, kSep,
      {"mnuFilePara", "設計条件..."}}},
    {"ツールバー階", {{"mnuEditAddFloor", "階追加"}, {"mnuEditCopyFloor", "階ｺﾋﾟｰ"}, {"mnuEditDeleteFloor", "階削除"}}},
    {"ツールバー梁",
     {{"mnuEditAddGir", "梁追加"}, {"mnuEditCopyGir", "梁ｺﾋﾟｰ"}, {"mnuEditCopyGir_Floor", "梁ｺﾋﾟｰ(階)"},
      {"mnuEditDeleteGir", "梁削除"}, {"mnuEditGirderPos_Up", "梁移動(上)"}, {"mnuEditGirderPos_Dn", "梁移動(下)"}}},
    {"ツールバーNG", {{"mnuEditNGList", "NGリスト"}, kSep, {"mnuFileExit", "終了"}}},
    {"設定用ツールバー2", {{"mnuFileVelkor", "使用ﾍﾞﾙｺｰﾙ"}}},
    {"ツールバー2", {{"Undo", "戻す"}, {"Redo", "進む"}}},
    {"ツールバー3", {{"mnuFileNew", "新規作成"}}},
};

// Captions of the tools where the places do not give them, and the tools on
// no menu and no toolbar.
const Item kOwnCaptions[] = {
    {"mnuEditCopyGir_Floor", "梁のコピー(階指定)(&C)"},
    {"mnuEditGirderPos_Up", "梁移動(上)"},
    {"mnuEditGirderPos_Dn", "梁移動(下)"},
    {"mnuFileVelkor", "使用ベルコール..."},
    {"mnuEditMoveLeft", "梁を上へ移動(&U)"},
    {"mnuEditMoveRight", "梁を下へ移動(&W)"},
    {"mnuHelpOpen", "目次(&C)"},
    {"mnuHelpPDF", "取扱説明書(PDFファイル)(&P)"},
};

struct ShortcutDef
{
    const char *id;
    QKeyCombination key;
};

// Each id listed here has an action by the end of construction, through a place or kOwnCaptions.
const ShortcutDef kShortcuts[] = {
    {"mnuFileNew", Qt::CTRL | Qt::Key_N},        {"mnuFileOpen", Qt::CTRL | Qt::Key_O},
    {"mnuFileSave", Qt::CTRL | Qt::Key_S},       {"mnuFilePrint", Qt::CTRL | Qt::Key_P},
    {"mnuEditMoveLeft", Qt::CTRL | Qt::Key_U},   {"mnuEditMoveRight", Qt::CTRL | Qt::Key_W},
    {"mnuServiceOutput", Qt::CTRL | Qt::Key_F3}, {"mnuServicePrint", Qt::CTRL | Qt::Key_F4},
};

using core::q;

} // namespace

ToolRegistry::ToolRegistry(QMainWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("tbrMain"));
    m_menuBar = new QMenuBar(window);
    m_menuBar->setObjectName(QStringLiteral("tbrMainMenuBar"));
    window->setMenuBar(m_menuBar);

    // A menu is itself a Menu tool whose only action is its menuAction, so hiding or disabling the
    // menu id affects the whole menu.
    const auto buildMenu = [this](const MenuDef &def, QWidget *parent) {
        const QString id = q(def.title.id);
        auto *menu = new QMenu(q(def.title.caption), parent);
        menu->setObjectName(id);
        Tool &t = m_tools[id];
        t.kind = Kind::Menu;
        t.caption = q(def.title.caption);
        t.menu = menu;
        // The menu's action list is assigned, not appended.
        t.actions = {menu->menuAction()};
        for (const Item &item : def.items) {
            if (!item.id) {
                menu->addSeparator();
                m_placeIds[id] << QStringLiteral("-");
                m_placeCaptions[id] << QStringLiteral("-");
                continue;
            }
            // Each item gets its own action through placeAction, even when the id already stands
            // in another place.
            menu->addAction(placeAction(q(item.id), q(item.caption), menu));
            m_placeIds[id] << q(item.id);
            m_placeCaptions[id] << q(item.caption);
        }
        return menu;
    };
    for (int i = 0; i < int(std::size(kMenus)); ++i) {
        QMenu *menu = buildMenu(kMenus[i], m_menuBar);
        // Menus past the count are built but not put on the bar and get no entry in the menu bar's
        // place list.
        if (i < kMenuBarMenus) {
            m_menuBar->addMenu(menu);
            m_placeIds[kMenuBar] << menu->objectName();
            m_placeCaptions[kMenuBar] << menu->title();
        }
    }
    // The popups belong to the window and are reached only through popup(); PopUp2 gives its view
    // tools a second set of actions.
    for (const MenuDef &def : kPopups)
        buildMenu(def, window);

    for (const BarDef &def : kBars) {
        const QString name = q(def.name);
        auto *bar = new QToolBar(name, window);
        bar->setObjectName(name);
        window->addToolBar(bar);
        m_toolBars.insert(name, bar);
        m_barOrder << name;
        for (const Item &item : def.items) {
            if (!item.id) {
                bar->addSeparator();
                m_placeIds[name] << QStringLiteral("-");
                m_placeCaptions[name] << QStringLiteral("-");
                continue;
            }
            const QString id = q(item.id);
            const QString caption = q(item.caption);
            m_placeIds[name] << id;
            m_placeCaptions[name] << caption;
            Tool *t = nullptr;
            // A Tool is filled here only for the three widget kinds; t stays null for plain
            // actions.
            if (id.startsWith(QLatin1String("lbl"))) {
                t = &m_tools[id];
                t->kind = Kind::Label;
                auto *label = new QLabel(caption, bar);
                t->widget = label;
            } else if (id.startsWith(QLatin1String("txt"))) {
                t = &m_tools[id];
                t->kind = Kind::TextBox;
                auto *edit = new QLineEdit(bar);
                edit->setToolTip(caption);
                // The project name shows at least 20 characters.
                if (id == QLatin1String("txtKouji"))
                    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))) + 12);
                // The filter reports the edit's key presses as ToolKeyDown.
                edit->installEventFilter(this);
                // textEdited fires only on the user's edits, not on setText.
                connect(edit, &QLineEdit::textEdited, this, [this, id] { emit TextChange(id); });
                t->widget = edit;
            } else if (id.startsWith(QLatin1String("cbo"))) {
                t = &m_tools[id];
                t->kind = Kind::ComboBox;
                auto *combo = new QComboBox(bar);
                combo->addItems({q("耐力図による検討"), q("設置可否ゾーンによる検討")});
                // currentIndexChanged also fires when setListIndex changes the index.
                connect(combo, &QComboBox::currentIndexChanged, this, [this, id] { emit ComboSelChange(id); });
                t->widget = combo;
            }
            if (t) {
                t->caption = caption;
                t->widget->setObjectName(id);
                // The widget's toolbar action is stored so that setVisible hides it through the
                // bar.
                t->actions << bar->addWidget(t->widget);
            } else {
                bar->addAction(placeAction(id, caption, bar));
            }
        }
    }

    // The tools of no place (reached by their keys, or not at all).
    for (const Item &item : kOwnCaptions) {
        // The caption here overwrites one a place already gave, so text() returns it while the
        // place's action keeps its own text.
        Tool &t = m_tools[q(item.id)];
        t.caption = q(item.caption);
        // A tool that has no place gets a window-owned action on no menu or bar; it can be
        // triggered only by a shortcut added below.
        if (t.actions.isEmpty())
            placeAction(q(item.id), t.caption, window);
    }
    // A label with no action: setVisible and setEnabled reach it through its widget alone.
    Tool &typeLabel = m_tools[QStringLiteral("lbl使用タイプ")];
    typeLabel.kind = Kind::Label;
    typeLabel.caption = q("（A，Bタイプ）");
    typeLabel.widget = new QLabel(typeLabel.caption, window);
    typeLabel.widget->setObjectName(QStringLiteral("lbl使用タイプ"));
    typeLabel.widget->hide();
    typeLabel.visible = false;

    // Shortcuts live on the tool's first action, which the window carries so
    // the key works whatever menu or bar shows the tool.
    for (const ShortcutDef &s : kShortcuts) {
        // The first action is the one created at the tool's first place.
        QAction *a = m_tools[q(s.id)].actions.value(0);
        a->setShortcut(QKeySequence(s.key));
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }

    // Hides the service menu through its menuAction.
    setVisible(QStringLiteral("mnuServiceMode"), false);
}

ToolRegistry::~ToolRegistry() = default;

QAction *ToolRegistry::placeAction(const QString &id, const QString &caption, QWidget *parent)
{
    Tool &t = m_tools[id];
    // The first caption given to a tool is kept as its caption.
    if (t.caption.isEmpty())
        t.caption = caption;
    auto *a = new QAction(caption, parent);
    a->setObjectName(id);
    // A new action takes the tool's current state, so it matches the places created before it.
    a->setEnabled(t.enabled);
    a->setVisible(t.visible);
    connect(a, &QAction::triggered, this, [this, id] { emit ToolClick(id); });
    t.actions << a;
    return a;
}

ToolRegistry::Kind ToolRegistry::kind(const QString &id) const
{
    // An unknown id gives the kind of a default Tool.
    return m_tools.value(id).kind;
}

QStringList ToolRegistry::ids() const
{
    return m_tools.keys();
}

bool ToolRegistry::visible(const QString &id) const
{
    return m_tools.value(id).visible;
}

void ToolRegistry::setVisible(const QString &id, bool visible)
{
    // An unknown id is ignored, with no new entry made.
    auto it = m_tools.find(id);
    if (it == m_tools.end())
        return;
    it->visible = visible;
    for (QAction *a : it->actions)
        a->setVisible(visible);
    // A widget is toggled directly only when it has no action; a widget on a toolbar is hidden
    // through its action.
    if (it->widget && it->actions.isEmpty())
        it->widget->setVisible(visible);
}

bool ToolRegistry::enabled(const QString &id) const
{
    return m_tools.value(id).enabled;
}

void ToolRegistry::setEnabled(const QString &id, bool enabled)
{
    auto it = m_tools.find(id);
    if (it == m_tools.end())
        return;
    it->enabled = enabled;
    for (QAction *a : it->actions)
        a->setEnabled(enabled);
    if (it->widget)
        it->widget->setEnabled(enabled);
}

QString ToolRegistry::text(const QString &id) const
{
    // The widget kinds are tried in turn: line edit, label, combo box; a tool with none of them
    // gives its caption.
    const Tool t = m_tools.value(id);
    if (auto *edit = qobject_cast<QLineEdit *>(t.widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(t.widget))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(t.widget))
        return combo->currentText();
    return t.caption;
}

// Only line edits and labels change; combo boxes and actions keep their text.
void ToolRegistry::setText(const QString &id, const QString &text)
{
    const Tool t = m_tools.value(id);
    if (auto *edit = qobject_cast<QLineEdit *>(t.widget))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(t.widget))
        label->setText(text);
}

int ToolRegistry::listIndex(const QString &id) const
{
    auto *combo = qobject_cast<QComboBox *>(m_tools.value(id).widget);
    // Any tool that is not a combo box gives −1.
    return combo ? combo->currentIndex() : -1;
}

void ToolRegistry::setListIndex(const QString &id, int index)
{
    if (auto *combo = qobject_cast<QComboBox *>(m_tools.value(id).widget))
        combo->setCurrentIndex(index);
}

QKeySequence ToolRegistry::shortcut(const QString &id) const
{
    const Tool t = m_tools.value(id);
    // A tool with no action gives an empty sequence.
    return t.actions.isEmpty() ? QKeySequence() : t.actions.front()->shortcut();
}

QStringList ToolRegistry::placeCaptions(const QString &place) const
{
    return m_placeCaptions.value(place);
}

QStringList ToolRegistry::placeIds(const QString &place) const
{
    return m_placeIds.value(place);
}

QStringList ToolRegistry::toolBarNames() const
{
    return m_barOrder;
}

QMenu *ToolRegistry::popup(const QString &id) const
{
    // This returns the menu of any Menu tool, including the menu bar's menus.
    return m_tools.value(id).menu;
}

QList<QAction *> ToolRegistry::actions(const QString &id) const
{
    return m_tools.value(id).actions;
}

QLineEdit *ToolRegistry::textTool(const QString &id) const
{
    return qobject_cast<QLineEdit *>(m_tools.value(id).widget);
}

QComboBox *ToolRegistry::comboTool(const QString &id) const
{
    return qobject_cast<QComboBox *>(m_tools.value(id).widget);
}

void ToolRegistry::setRedraw(bool redraw)
{
    for (QToolBar *bar : std::as_const(m_toolBars))
        bar->setUpdatesEnabled(redraw);
}

// Breaks are cleared, then the bars are walked in creation order, skipping hidden ones. The first
// visible bar opens row 1, and a bar that would push the row past width starts a new row behind a
// break. For width 800 and bars 300, 400 and 200 wide, the third starts row 2. The result is the
// height added by rows past the first, counted at the tallest visible bar's height.
int ToolRegistry::wrapToolBars(int width)
{
    int used = 0;
    int rows = 0;
    int rowHeight = 0;
    for (const QString &name : std::as_const(m_barOrder)) {
        QToolBar *bar = m_toolBars.value(name);
        m_window->removeToolBarBreak(bar);
        if (bar->isHidden())
            continue;
        const QSize hint = bar->sizeHint();
        rowHeight = std::max(rowHeight, hint.height());
        if (rows == 0) {
            rows = 1;
        } else if (used + hint.width() > width) {
            m_window->insertToolBarBreak(bar);
            ++rows;
            used = 0;
        }
        used += hint.width();
    }
    return rows > 1 ? (rows - 1) * rowHeight : 0;
}

bool ToolRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The watched object's name is the tool id, set when the widget was registered; the event
        // then goes on to the base filter.
        emit ToolKeyDown(watched->objectName(), key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
