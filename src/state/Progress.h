#pragma once

#include <QString>

// How long work over many items reports how far it is. The passes take one
// without knowing what shows it: the window's progress meter, or a test that
// counts the calls.
namespace state {

class Progress
{
public:
    virtual ~Progress() = default;
    // The work starts: its caption and its number of items (at least 1).
    virtual void begin(const QString &caption, int total) = 0;
    // Item done (1 to total) is finished.
    virtual void step(int done) = 0;
    virtual void end() = 0;
};

// The text a pass shows for item i of n: the percentage in whole numbers,
// rounded as the currency type rounds ("12%").
QString PercentText(int done, int total);

// Reports to a progress when there is one. The progress begins at show(),
// at the first step at the latest: a pass over many items shows it once its
// threads are under way, and the time the meter takes to appear is not added
// to the pass. It ends with the report, begun or not.
class ProgressReport
{
public:
    ProgressReport(Progress *progress, const QString &caption, int total);
    ~ProgressReport();
    ProgressReport(const ProgressReport &) = delete;
    ProgressReport &operator=(const ProgressReport &) = delete;
    void show();
    void step();

private:
    Progress *m_progress;
    QString m_caption;
    int m_total;
    bool m_shown = false;
    int m_done = 0;
};

} // namespace state
