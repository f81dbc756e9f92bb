/*
 * Connects the main window's section controls for each beam part in kParts to the working girder
 * record. One handler per event serves every part: kParts maps a Part index to control names and
 * to member pointers into GirderRecord. A handler edits the girder through editGirder, often
 * recomputes section data with Set_GirSectionData, and ends with storeGirder(true). The structure
 * combo switches between the steel and SRC grade lists and enables the RC depth inputs. A series
 * choice sets the size kind and refills the size list. Changing the centre size or built-up
 * section recentres the girder's openings.
 */
#include "beams/SectionPanel.h"

#include "beams/BuiltUpDialog.h"
#include "beams/SizeText.h"
#include "catalog/RolledSections.h"
#include "controls/EditBoxWrapper.h"
#include "controls/EnterNavigation.h"
#include "controls/FocusOutCall.h"
#include "controls/OutlineGrid.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <span>

namespace beams {

namespace {

// The controls and fields of one part of the beam.
struct PartControls
{
    // Object names of this part's controls, looked up through the window's panelControl.
    const char *series, *size, *button, *flange, *web, *rcDepth, *flangeF, *webF;
    const char *caption; // the part's words before a grade caption
    // Member pointers let one handler read and write the matching part's fields.
    qint32 GirderRecord::*sizeKind;
    QString GirderRecord::*sizeText;
    QString GirderRecord::*flangeGrade;
    QString GirderRecord::*webGrade;
    double GirderRecord::*rc;
    SectionRecord GirderRecord::*section;
    // When true in the window state, a series choice keeps the size text instead of clearing it.
    bool MainWindowState::*seriesByCode;
};

// Indexed by Part, so the entry order must follow the Part values.
const PartControls kParts[] = {
    {"cboSeries", "cboSize", "cmdBH", "cboZaiF", "cboZaiW", "txtRCHarisei", "lblZaiF", "lblZaiW", "",
     &GirderRecord::SizeKind, &GirderRecord::Size, &GirderRecord::FlangeGrade, &GirderRecord::WebGrade,
     &GirderRecord::RCDepth, &GirderRecord::SectionCentre, &MainWindowState::SeriesByCode},
    {"cboSeriesLF", "cboSizeLF", "cmdBHLF", "cboZaiLF_F", "cboZaiLF_W", "txtRCHariseiLF", "lblZaiLFF_F",
     "lblZaiLFF_W", "端部 ", &GirderRecord::SizeKindStart, &GirderRecord::SizeStart, &GirderRecord::FlangeGradeStart,
     &GirderRecord::WebGradeStart, &GirderRecord::RCDepthStart, &GirderRecord::SectionStart,
     &MainWindowState::SeriesLFByCode},
    {"cboSeriesRG", "cboSizeRG", "cmdBHRG", "cboZaiRG_F", "cboZaiRG_W", "txtRCHariseiRG", "lblZaiRGF_F",
     "lblZaiRGF_W", "右端部 ", &GirderRecord::SizeKindEnd, &GirderRecord::SizeEnd, &GirderRecord::FlangeGradeEnd,
     &GirderRecord::WebGradeEnd, &GirderRecord::RCDepthEnd, &GirderRecord::SectionEnd,
     &MainWindowState::SeriesRGByCode},
};

struct GradeItem
{
    const char *text;
    // Stored as the grade text and used to find the same grade again after a refill.
    qint32 data;
};

const GradeItem kSteelGrades[] = {{"400N/m㎡", 400}, {"490N/m㎡", 490},         {"520N/m㎡", 520},
                                  {"550N/m㎡", 550}, {"590N/m㎡", 590},         {"490N/m㎡F345", 490345}};
// SetStructureKind tells the lists apart by item count alone: 6 for steel, 3 for SRC.
const GradeItem kSrcGrades[] = {{"400N/m㎡", 400}, {"490N/m㎡", 490}, {"490N/m㎡F345", 490345}};

using core::q;

QLabel *captionOf(QWidget *control)
{
    // The caption is the label whose buddy is the control, searched among the parent's children;
    // nullptr if none.
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// Selects an item by code so that its handler runs, also for the index the
// list already shows.
void select(QComboBox *combo, int index)
{
    // setCurrentIndex emits nothing when the index does not change, so the signal is raised
    // directly.
    if (combo->currentIndex() == index)
        emit combo->currentIndexChanged(index);
    else
        combo->setCurrentIndex(index);
}

} // namespace

SectionPanel::SectionPanel(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("SectionPanel"));
    // A replaceable hook; cmdBH_Click does nothing when it is empty.
    builtUpDialog = [this](QString &size, qint32 structure) {
        return dlgビルドH::pmtd_CallMain(&m_window, size, structure);
    };
    connect(combo("cboKouzou"), &QComboBox::currentIndexChanged, this, &SectionPanel::cboKouzou_Click);
    shell::MainInputs &in = window.inputs();
    for (int p = Centre; p <= Finish; ++p) {
        const Part part = Part(p);
        const PartControls &c = kParts[p];
        connect(combo(c.series), &QComboBox::currentIndexChanged, this, [this, part] { cboSeries_Click(part); });
        connect(in.editBox(q(c.size)), &cls_fenEditBox::Validate, this,
                [this, part](const QString &text) { mobjEditBox_cboSize_Validate(part, text); });
        // Installed after the wrapper: the combo snaps to a list item before
        // the wrapper reads its text on leaving.
        combo(c.size)->installEventFilter(new controls::FocusOutCall(this, [this, part] { cboSize_LostFocus(part); }));
        connect(qobject_cast<QPushButton *>(control(c.button)), &QPushButton::clicked, this,
                [this, part] { cmdBH_Click(part); });
        connect(combo(c.flange), &QComboBox::currentIndexChanged, this, [this, part] { cboZai_Click(part, true); });
        connect(combo(c.web), &QComboBox::currentIndexChanged, this, [this, part] { cboZai_Click(part, false); });
        connect(in.editBox(q(c.rcDepth)), &cls_fenEditBox::Validate, this,
                [this, part](const QString &text) { mobjEditBox_txtRCHarisei_Validate(part, text); });
    }
}

QComboBox *SectionPanel::combo(const char *name) const
{
    return qobject_cast<QComboBox *>(control(name));
}

QWidget *SectionPanel::control(const char *name) const
{
    return m_window.panelControl(q(name));
}

void SectionPanel::cboKouzou_Click()
{
    // Index 1 stores structure 2 and any other index stores 1; the same index 1 means SRC in
    // SetStructureKind.
    const qint32 structure = combo("cboKouzou")->currentIndex() == 1 ? 2 : 1;
    m_window.records().editGirder([structure](GirderRecord &g) { g.Structure = structure; });
    // Runs between the edit and the store; a grade-list refill here triggers cboZai_Click for each
    // combo, and each of those stores as well.
    SetStructureKind();
    m_window.records().storeGirder(true);
}

void SectionPanel::SetStructureKind()
{
    const bool src = combo("cboKouzou")->currentIndex() == 1;
    for (const PartControls &c : kParts) {
        QWidget *box = control(c.rcDepth);
        if (QLabel *label = captionOf(box))
            m_window.inputLock().SetEnabled(label, src);
        m_window.SetEnabledColor(box, src);
    }
    if (QWidget *label = m_window.findChild<QWidget *>(QStringLiteral("lbl判定(4)")))
        m_window.inputLock().SetEnabled(label, src);
    if (auto *ratio = m_window.findChild<QLineEdit *>(QStringLiteral("txtdDrc"))) {
        // The ratio box is emptied and takes dD's background when SRC, otherwise the button
        // colour.
        ratio->clear();
        QPalette p = ratio->palette();
        const auto *dD = m_window.findChild<QLineEdit *>(QStringLiteral("txtdD"));
        p.setColor(QPalette::Base, src && dD ? dD->palette().color(QPalette::Base)
                                             : ratio->palette().color(QPalette::Button));
        ratio->setPalette(p);
    }

    const std::span<const GradeItem> grades = src ? std::span<const GradeItem>(kSrcGrades)
                                                  : std::span<const GradeItem>(kSteelGrades);
    // Skips the refill when the lists already match the structure.
    if (combo("cboZaiF")->count() == int(grades.size()))
        return;
    const char *const names[] = {"cboZaiF", "cboZaiW", "cboZaiLF_F", "cboZaiLF_W", "cboZaiRG_F", "cboZaiRG_W"};
    qint32 kept[6];
    for (int i = 0; i < 6; ++i) {
        QComboBox *list = combo(names[i]);
        // Keeps each combo's grade code, or -1 when nothing is chosen.
        kept[i] = list->currentIndex() < 0 ? -1 : list->currentData().toInt();
        // Refilled quietly: only the choice below is an edit.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const GradeItem &g : grades)
            list->addItem(q(g.text), g.data);
    }
    for (int i = 0; i < 6; ++i) {
        QComboBox *list = combo(names[i]);
        const int at = zPBCtlProc::GetComboIndexByData(list, kept[i]);
        // A grade missing from the new list falls back to the first item, so 520 becomes 400 when
        // switching to SRC. select makes cboZai_Click run even when the index is unchanged.
        select(list, at < 0 ? 0 : at);
    }
}

void SectionPanel::cboSeries_Click(Part part)
{
    const PartControls &c = kParts[part];
    shell::WorkingRecords &records = m_window.records();
    const int index = combo(c.series)->currentIndex();
    // Index 1 gives size kind 2, index 2 gives 3, anything else (including -1) gives 1.
    const int kind = index == 1 ? 2 : (index == 2 ? 3 : 1);
    const bool keepSize = m_window.state().*c.seriesByCode;
    records.editGirder([&c, kind, keepSize](GirderRecord &g) {
        g.*c.sizeKind = kind;
        if (!keepSize)
            (g.*c.sizeText).clear();
    });
    SetSeriesControls(part, kind);
    // Shows the record's size text, empty when it was just cleared.
    combo(c.size)->setEditText(records.girder().*c.sizeText);
    records.storeGirder(true);
}

void SectionPanel::SetSeriesControls(Part part, int sizeKind)
{
    const PartControls &c = kParts[part];
    // Index 2 is the built-up series; only then is the built-up button enabled.
    const bool builtUp = combo(c.series)->currentIndex() == 2;
    control(c.button)->setEnabled(builtUp);
    QComboBox *sizes = combo(c.size);
    // The list of a series is read from the section tables once while the
    // series stays.
    if (sizes->property("sizeKind").toInt() != sizeKind || (sizeKind != 3 && sizes->count() == 0)) {
        QStringList list;
        modMain::Set_RollHSizeCombo(list, sizeKind);
        sizes->setProperty("sizeKind", sizeKind);
        const QSignalBlocker quiet(sizes);
        // The typed text survives the refill, and index -1 leaves no item chosen.
        const QString text = sizes->currentText();
        sizes->clear();
        sizes->addItems(list);
        sizes->setCurrentIndex(-1);
        sizes->setEditText(text);
    }
    // A rolled section has one grade: the flange's, copied to the web.
    if (QLabel *flange = captionOf(control(c.flange)))
        flange->setText(q(c.caption) + (builtUp ? QStringLiteral("ﾌﾗﾝｼﾞ材質") : QStringLiteral("材質")));
    QWidget *web = control(c.web);
    // The web caption, F label and combo are enabled only for built-up sections; a missing caption
    // is skipped.
    for (QWidget *w : {static_cast<QWidget *>(captionOf(web)), control(c.webF), web}) {
        if (w)
            m_window.inputLock().SetEnabled(w, builtUp);
    }
}

// Sets every opening's height to half the centre section's H, so H 600 gives 300. The current
// opening in the working records is replaced too, so the panels show the new height.
void SectionPanel::centreOpenings()
{
    shell::WorkingRecords &records = m_window.records();
    for (const qint32 id : IdList(records.girder().SleeveIDs)) {
        SleeveRecord opening;
        if (!gclsVelkorData->Get_Sleeve(id, opening))
            continue;
        opening.Height = records.girder().SectionCentre.H * 0.5;
        gclsVelkorData->Edit_Sleeve(opening, nullptr, true);
        if (opening.SleeveID == records.sleeve().SleeveID)
            records.setSleeve(opening);
    }
}

void SectionPanel::mobjEditBox_cboSize_Validate(Part part, const QString &typed)
{
    const PartControls &c = kParts[part];
    shell::WorkingRecords &records = m_window.records();
    QString text = typed;
    if (records.girder().*c.sizeKind == 3) {
        // Built-up sizes are normalized, and the box shows the normalized text.
        text = NormalizeSizeText(text);
        combo(c.size)->setEditText(text);
    }
    // Unchanged text returns without storing.
    if (records.girder().*c.sizeText == text)
        return;
    records.editGirder([&c, &text](GirderRecord &g) {
        g.*c.sizeText = text;
        modMain::Set_GirSectionData(g);
    });
    if (part != Centre) {
        records.storeGirder(true);
        return;
    }
    // Runs after Set_GirSectionData, so the openings follow the new H.
    centreOpenings();
    records.storeGirder(true);
    // The list shows the openings' new heights where it stood.
    OutlineGrid *list = m_window.girderList();
    // The list is rebuilt; putting back its top row keeps the same rows in view.
    const int top = list->topRow();
    m_window.RefreshGirderList(QString());
    list->setTopRow(top);
}

void SectionPanel::cboSize_LostFocus(Part part)
{
    QComboBox *sizes = combo(kParts[part].size);
    // An empty list has nothing to snap to.
    if (sizes->count() == 0)
        return;
    // Nothing to do when the text already matches the chosen item.
    if (sizes->currentIndex() >= 0 && sizes->currentText() == sizes->itemText(sizes->currentIndex()))
        return;
    QStringList items;
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    const int at = FindSizeIndex(items, sizes->currentText());
    sizes->setCurrentIndex(at);
    sizes->setEditText(sizes->itemText(at));
}

void SectionPanel::cmdBH_Click(Part part)
{
    const PartControls &c = kParts[part];
    shell::WorkingRecords &records = m_window.records();
    QString size = records.girder().*c.sizeText;
    // Only result 1 changes the record; size is edited in place by the dialog.
    if (builtUpDialog && builtUpDialog(size, records.girder().Structure) == 1) {
        records.editGirder([&c, &size](GirderRecord &g) { g.*c.sizeText = size; });
        combo(c.size)->setEditText(size);
        // Section data is recomputed after the new size text is in the record, so centreOpenings
        // reads the new H.
        records.editGirder([](GirderRecord &g) { modMain::Set_GirSectionData(g); });
        if (part == Centre)
            centreOpenings();
        records.storeGirder(true);
        // The list keeps its rows; the panels and the guide figure show the
        // stored beam and opening as the row shows them, the opening's
        // height and eccentricity among them.
        OutlineGrid *list = m_window.girderList();
        if (list->row() >= list->fixedRows())
            m_window.ShowCurrentRow(list->row());
    }
    // Focus moves to the flange grade whether or not the dialog was accepted.
    zPBCtlProc::SetFocusSafe(control(c.flange));
}

void SectionPanel::cboZai_Click(Part part, bool flange)
{
    const PartControls &c = kParts[part];
    shell::WorkingRecords &records = m_window.records();
    QComboBox *list = combo(flange ? c.flange : c.web);
    QString GirderRecord::*grade = flange ? c.flangeGrade : c.webGrade;
    // While the records are being filled, the grade stays as stored; section data and the F label
    // still refresh.
    const bool filling = records.filling();
    const int index = list->currentIndex();
    const QString chosen = QString::number(list->currentData().toInt());
    records.editGirder([&](GirderRecord &g) {
        if (!filling && index >= 0)
            g.*grade = chosen;
        modMain::Set_GirSectionData(g);
    });
    const SectionRecord &section = records.girder().*c.section;
    double f = 0;
    modVelkorCalc::Get_MaterialF(flange ? section.FlangeCode : section.WebCode, f);
    const QString label = QStringLiteral("F値=") + core::NumberText(f) + QStringLiteral("N/ｍ㎡");
    if (auto *fLabel = qobject_cast<QLabel *>(control(flange ? c.flangeF : c.webF)))
        fLabel->setText(label);
    // For non-built-up kinds the web follows the flange. Setting the web combo runs its handler,
    // and the web grade and code are then copied from the flange in the record as well.
    if (flange && !filling && records.girder().*c.sizeKind != 3) {
        // The web's own handler runs for the index chosen by code.
        combo(c.web)->setCurrentIndex(index);
        records.editGirder([&c](GirderRecord &g) {
            g.*c.webGrade = g.*c.flangeGrade;
            SectionRecord &edited = g.*c.section;
            edited.WebCode = edited.FlangeCode;
        });
        if (auto *webF = qobject_cast<QLabel *>(control(c.webF)))
            webF->setText(label);
    }
    records.storeGirder(true);
}

void SectionPanel::mobjEditBox_txtRCHarisei_Validate(Part part, const QString &text)
{
    // The typed depth is stored as a number through changeGirder with true.
    m_window.records().changeGirder([&](GirderRecord &g) { g.*kParts[part].rc = zPBComProc::CDblSafe(text); }, true);
}

} // namespace beams
