#pragma once

namespace print {

// Once a report is laid out, and again once a preview or a print is over and
// its pages are gone: the report pictures no page holds and the text measures
// of the layout are dropped, and the freed memory goes back to the system, so
// a long report leaves the program as large as it was before.
//
// Laid out, while its pages stand: what the layout used and freed (the
// studied copy of the project, the runs, the pages' working lists) goes back
// then, not only once the preview closes. The values a page made on a pool
// thread lie in that thread's heap among what the thread freed; the C library
// hands back those gaps only while the values still hold their places: once
// they go too, the thread's heap is one free stretch at its end, which it
// keeps for the thread that takes the heap next.
void ReleaseDocumentMemory();

} // namespace print
