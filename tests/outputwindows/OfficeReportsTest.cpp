#include "reports/all/AllReports.h"
#include "reports/quantity/QuantityReport.h"

#include "holes/StudyDisplay.h"
#include "shell/MainInputs.h"

#include "print/PageRender.h"
#include "support/EngineState.h"
#include "support/OfficeProject.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <map>
#include <set>

// Every report kind on an office project saved before any re-selection: each
// opening has one model and one verdict, the window's, on screen and on paper.
namespace {

print::ReportRequest requestFor(const clsVELKORData &store, const IdList &ids)
{
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = ids;
    return request;
}

// An opening as a report names it: its floor and its "beam-opening" number.
using Key = std::pair<QString, QString>;

struct Answer
{
    QString Model; // the model as printed, brackets (a provisional model) kept
    bool OK = false;
};

using Answers = std::map<Key, Answer>;

// "beam-opening", as the tables number the openings.
const QRegularExpression &number()
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+-\\d+$"));
    return pattern;
}

QString plain(const QString &model)
{
    QString m = model.trimmed();
    if (m.startsWith(QLatin1Char('(')) && m.endsWith(QLatin1Char(')')))
        m = m.mid(1, m.size() - 2);
    return m == QStringLiteral("-") ? QString() : m;
}

// The batch table: a row per opening; the floor cell stands once for a beam's rows.
Answers batchAnswers(const QVector<print::Page> &pages)
{
    Answers out;
    for (const print::Page &page : pages) {
        for (const print::Table &t : page.Tables) {
            if (t.cols() != 16)
                continue;
            QString floor;
            for (int r = 1; r < t.rows(); ++r) {
                const auto &row = t.Cells[r];
                if (!number().match(row[0].Text).hasMatch())
                    continue; // the load-basis table has as many columns
                if (!row[1].Text.isEmpty())
                    floor = row[1].Text;
                out[{floor, row[0].Text}] = {row[11].Text, row[15].Text == QStringLiteral("OK")};
            }
        }
    }
    return out;
}

// The individual pages: "No｜階名｜…" names the opening; "dφ ｜ model" and
// the red notes after it, and the verdict cells of the stress table.
Answers individualAnswers(const QVector<print::Page> &pages)
{
    Answers out;
    for (const print::Page &page : pages) {
        Key key;
        Answer answer{QString(), true};
        bool found = false;
        for (int i = 0; i < page.Texts.size(); ++i) {
            const print::TextRun &t = page.Texts[i];
            const QStringList parts = t.Text.split(QStringLiteral(" ｜ "));
            if (parts.size() == 4 && parts[0].contains(QLatin1Char('-')) && !found) {
                key = {parts[1], parts[0]};
                found = true;
            } else if (t.Text.contains(QStringLiteral("φ ｜ "))) {
                answer.Model = t.Text.section(QStringLiteral("φ ｜ "), 1).trimmed();
                // A red note after it on its line is an NG note.
                for (int j = i + 1; j < page.Texts.size(); ++j) {
                    if (page.Texts[j].Y == t.Y && page.Texts[j].Color == QColor(255, 0, 0))
                        answer.OK = false;
                }
            } else if (t.Text.trimmed() == QStringLiteral("NG")) {
                answer.OK = false;
            }
        }
        if (found)
            out[key] = answer;
    }
    return out;
}

// The section table: a column per opening; row 1 "floor-beam", row 14 the
// number, row 18 the model, row 61 the overall verdict.
Answers sectionAnswers(const QVector<print::Page> &pages)
{
    Answers out;
    for (const print::Page &page : pages) {
        for (const print::Table &t : page.Tables) {
            if (t.rows() != 62)
                continue;
            QString floorBeam;
            for (int c = 1; c < t.cols(); ++c) {
                if (!t.Cells[0][c].Text.isEmpty())
                    floorBeam = t.Cells[0][c].Text;
                const QString number = t.Cells[13][c].Text;
                if (number.isEmpty())
                    continue;
                const QString floor = floorBeam.section(QLatin1Char('-'), 0, -2);
                out[{floor, number}] = {t.Cells[17][c].Text, t.Cells[60][c].Text == QStringLiteral("OK")};
            }
        }
    }
    return out;
}

// The NG proposal's table of NG openings: number, floor, ..., "(model)".
Answers proposalAnswers(const QVector<print::Page> &pages)
{
    Answers out;
    for (const print::Page &page : pages) {
        for (const print::Table &t : page.Tables) {
            for (int r = 0; r < t.rows(); ++r) {
                const auto &row = t.Cells[r];
                if (t.cols() >= 11 && number().match(row[0].Text).hasMatch())
                    out[{row[1].Text, row[0].Text}] = {row[4].Text, false};
            }
        }
    }
    return out;
}

class OfficeReports : public Shell
{
protected:
    void SetUp() override
    {
        Shell::SetUp();
        // The window as started, then the catalogue and the project.
        main = window();
        testsupport::UseSampleCatalogue(3);
        ids = testsupport::BuildOfficeProject(store);
        reports::InstallAllReports();
    }
    void TearDown() override
    {
        print::ClearReportWriters();
        testsupport::ClearRings();
        modVelkorCalc::Clear_CheckCache();
        Shell::TearDown();
    }

    print::PrintSurface render(print::ReportKind kind)
    {
        print::PrintSurface surface;
        EXPECT_TRUE(print::RenderReport(kind, surface, requestFor(store, ids)));
        return surface;
    }

    std::unique_ptr<frmMain> main;
    clsVELKORData store;
    IdList ids;
};

} // namespace

TEST_F(OfficeReports, EveryKindGivesEachOpeningTheWindowsModelAndVerdict)
{
    const clsVELKORData saved = store;
    const Answers individual = individualAnswers(render(print::ReportKind::Individual).pages());
    const Answers batch = batchAnswers(render(print::ReportKind::Batch).pages());
    const Answers section = sectionAnswers(render(print::ReportKind::SectionCalc).pages());
    print::PrintSurface collected;
    bool collectedOK = false;
    const QVector<print::QuantityRow> quantities = print::CollectQuantityRows(collected, requestFor(store, ids), &collectedOK);
    ASSERT_TRUE(collectedOK);
    const Answers proposal = proposalAnswers(render(print::ReportKind::NGProposal).pages());
    // The reports judge on a copy: the project is as it was saved.
    for (const qint32 gid : ids) {
        GirderRecord g;
        store.Get_Girder(gid, g);
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord now, before;
            store.Get_Sleeve(sid, now);
            saved.Get_Sleeve(sid, before);
            EXPECT_TRUE(now == before);
            EXPECT_TRUE(now.RingMark.isEmpty() && now.NGCode == 0);
        }
    }

    // The window studies each opening in turn, as the engineer clicking its row.
    frmMain *w = main.get();
    *gclsVelkorData = store;
    holes::StudyDisplay *study = holes::AttachStudyDisplay(*w);
    Answers windowAnswers;
    std::map<QString, int> okModels;
    int ngCount = 0;
    for (const qint32 gid : ids) {
        GirderRecord g;
        ASSERT_TRUE(gclsVelkorData->Get_Girder(gid, g));
        FloorRecord floor;
        gclsVelkorData->Get_Floor(g.FloorID, floor);
        for (const qint32 sid : g.SleeveIDs) {
            w->records().editCurrent([gid, sid](GirderRecord &girder, SleeveRecord &sleeve) {
                gclsVelkorData->Get_Girder(gid, girder);
                gclsVelkorData->Get_Sleeve(sid, sleeve);
            });
            QString ngText;
            study->ShowSleeveStudy(false, false, true, ngText);
            qint32 sleevePos = 0, girderPos = 0;
            const Key key{floor.FloorName, gclsVelkorData->Get_SleeveLabel(g, sid, sleevePos, girderPos)};
            const QLineEdit *verdict = study->box(q("txt判定"));
            const Answer answer{w->inputs().combo(q("cboVelkorType"))->currentText(), verdict->text() == q("OK")};
            // Every opening gets a verdict of its own.
            EXPECT_FALSE(verdict->text().isEmpty()) << key.first.toStdString() << ' ' << key.second.toStdString();
            windowAnswers[key] = answer;
            if (answer.OK)
                ++okModels[answer.Model];
            else
                ++ngCount;
        }
    }
    ASSERT_EQ(windowAnswers.size(), 30u);
    ASSERT_GT(ngCount, 0);   // the office has its NG openings
    ASSERT_GT(okModels.size(), 2u);

    const std::pair<const char *, const Answers *> kinds[] = {
        {"batch", &batch}, {"individual", &individual}, {"section", &section}};
    for (const auto &[name, answers] : kinds) {
        EXPECT_EQ(answers->size(), windowAnswers.size()) << name;
        for (const auto &[key, shown] : windowAnswers) {
            const std::string where = std::string(name) + ' ' + key.first.toStdString() + ' ' + key.second.toStdString();
            const auto it = answers->find(key);
            ASSERT_NE(it, answers->end()) << where;
            EXPECT_EQ(it->second.OK, shown.OK) << where;
            const QString printed = it->second.Model.trimmed();
            if (!shown.Model.isEmpty()) {
                EXPECT_EQ(plain(printed).toStdString(), shown.Model.toStdString()) << where;
            } else {
                // No model: at most a provisional one, in brackets.
                const bool provisional = printed.startsWith(QLatin1Char('(')) && printed.endsWith(QLatin1Char(')'));
                EXPECT_TRUE(plain(printed).isEmpty() || provisional) << where << " prints " << printed.toStdString();
            }
        }
    }

    // The quantity table counts the OK openings' rings by model and the others as NG.
    std::map<QString, int> counted;
    int countedNG = 0;
    for (const print::QuantityRow &row : quantities) {
        if (row.Diameter == 0 || row.Cells.isEmpty())
            continue;
        const int n = row.Cells.last().toInt();
        if (n == 0)
            continue;
        if (okModels.count(row.Cells.front()))
            counted[row.Cells.front()] += n;
        else
            countedNG += n;
    }
    EXPECT_EQ(counted, okModels);
    EXPECT_EQ(countedNG, ngCount);

    // The NG proposal lists exactly the NG openings.
    std::set<Key> ngKeys, proposed;
    for (const auto &[key, shown] : windowAnswers) {
        if (!shown.OK)
            ngKeys.insert(key);
    }
    for (const auto &entry : proposal)
        proposed.insert(entry.first);
    EXPECT_EQ(proposed, ngKeys);
}
