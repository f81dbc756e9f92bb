/*
 * ProgressReport wraps an optional Progress: begin is sent at most once, on show() or the first
 * step, steps count items from 1, and the destructor ends the progress after making sure it began.
 * PercentText turns a done/total pair into whole percent.
 */
#include "state/Progress.h"

#include "core/ComProc.h"
#include "core/NumberText.h"

namespace state {

QString PercentText(int done, int total)
{
    // A total of zero or less counts as finished and gives 100%.
    const double percent = total > 0 ? double(done) * 100.0 / total : 100.0;
    return core::NumberText(zPBComProc::RoundCy(percent, 0, 0)) + QLatin1Char('%');
}

ProgressReport::ProgressReport(Progress *progress, const QString &caption, int total)
    : m_progress(progress), m_caption(caption), m_total(total > 0 ? total : 1)
{
}

ProgressReport::~ProgressReport()
{
    show();
    if (m_progress)
        m_progress->end();
}

void ProgressReport::show()
{
    if (m_shown)
        return;
    m_shown = true;
    if (m_progress)
        m_progress->begin(m_caption, m_total);
}

void ProgressReport::step()
{
    show();
    if (m_progress)
        m_progress->step(++m_done);
}

} // namespace state
