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

// Reports to a progress when there is one.
class ProgressReport
{
public:
    ProgressReport(Progress *progress, const QString &caption, int total);
    ~ProgressReport();
    ProgressReport(const ProgressReport &) = delete;
    ProgressReport &operator=(const ProgressReport &) = delete;
    void step();

private:
    Progress *m_progress;
    int m_done = 0;
};

} // namespace state
