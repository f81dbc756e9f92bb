#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "holes/StudyDisplay.h"
#include "shell/MainInputs.h"
#include "shell/ToolRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

using WindowWiring = Shell;

// Each view the window and its other views ask for something registers
// once: a second one is refused at once, and a view that is gone frees its
// place.
TEST_F(WindowWiring, AViewRegistersOnce)
{
    auto w = window();
    beams::BeamList *list = beams::AttachBeamList(*w);
    holes::AttachStudyDisplay(*w);
    EXPECT_THROW((void)new beams::BeamList(*w), std::logic_error);
    EXPECT_THROW(holes::AttachStudyDisplay(*w), std::logic_error);
    EXPECT_EQ(w->views().beamList.get(), list);

    delete list;
    EXPECT_EQ(w->views().beamList.get(), nullptr);
    auto *again = new beams::BeamList(*w);
    EXPECT_EQ(w->views().beamList.get(), again);
}

// Every control name the window's views look up names a control of the
// window once every view is attached, or a tool of its toolbars; a name
// nothing has is refused at once rather than read as no control.
TEST_F(WindowWiring, EveryControlNameTheViewsUseResolves)
{
    auto w = window();
    beams::AttachBeamList(*w);
    holes::AttachStudyDisplay(*w);
    // The sources that reach the main window's controls by name; the
    // dialogs' own controls live in files of their own.
    const char *const files[] = {
        "beams/BeamList.cpp",     "beams/BeamPanel.cpp",        "beams/CurrentRow.cpp",
        "beams/CurrentRowView.cpp", "beams/SectionPanel.cpp",   "beams/StructuralEdits.cpp",
        "holes/OpeningPanel.cpp", "holes/StudyDisplay.cpp",     "holes/ZoneStudy.cpp",
        "shell/InputLock.cpp",    "shell/MainPanels.cpp",       "shell/MainWindow.cpp",
        "shell/MainWindowCommands.cpp", "outputwindows/PrintCommands.cpp",
    };
    // A quoted text that starts as a control name does ("%1" marks a name
    // completed at run time).
    static const QRegularExpression name(QStringLiteral("\"((?:txt|cbo|chk|cmd|lbl|fra|pic|grd)[^\"\\s%]*)\""));
    // Texts of that form that are no name to look up, and names of the
    // lock and layout lists this layout has no control for, which their
    // routines pass over.
    const QStringList passedOver = {
        q("picture"), // a property of the guide figure
        q("lbl梁(0)"), q("lbl梁(1)"), q("lbl梁(2)"), q("lbl梁(3)"), q("lbl梁(4)"), q("lbl梁(6)"),
        q("lblベルコールの型式(0)"), q("lblベルコールの型式(1)"), q("lbl設計応力(0)"),
        q("lblcboVelkor"), // removed once the zone model list moves to its frame
    };
    QStringList unknown;
    int names = 0;
    for (const char *file : files) {
        QFile source(q(VELKOR_SOURCE_DIR "/") + q(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto it = name.globalMatch(text); it.hasNext();) {
            const QString control = it.next().captured(1);
            ++names;
            if (!w->findPanelControl(control) && !w->tools().contains(control) && !passedOver.contains(control))
                unknown << q(file) + q(": ") + control;
        }
    }
    EXPECT_GT(names, 300);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(q("\n")).toStdString();

    EXPECT_THROW(w->panelControl(q("txtNoSuchBox")), std::logic_error);
    EXPECT_THROW(w->namedChild<QComboBox>(q("txtSpan")), std::logic_error);
    EXPECT_THROW(w->inputs().control(q("txtNoSuchBox")), std::logic_error);
    EXPECT_THROW(w->inputs().combo(q("txtSpan")), std::logic_error);
    EXPECT_THROW(w->inputs().editBox(q("txtNoSuchBox")), std::logic_error);
}

} // namespace
