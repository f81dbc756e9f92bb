/*
 * Hands parts 1 onward to the global pool where a thread is free and makes the rest, with part 0,
 * on the caller.
 */
#include "core/Parts.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

namespace core {

void RunParts(int parts, const std::function<void(int part)> &make)
{
    QSemaphore done;
    int handedOn = 0;
    for (int part = 1; part < parts; ++part) {
        if (QThreadPool::globalInstance()->tryStart([&make, &done, part] {
                make(part);
                done.release();
            }))
            ++handedOn;
        else
            make(part);
    }
    if (parts > 0)
        make(0);
    // Waits for one release per handed-on part, so make and done outlive every pooled task.
    done.acquire(handedOn);
}

int PartThreads()
{
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

} // namespace core
