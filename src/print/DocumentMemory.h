#pragma once

namespace print {

// Once a preview or a print is over and its pages are gone: the report
// pictures no page holds and the text measures of the layout are dropped,
// and the freed memory goes back to the system, so a long report leaves the
// program as large as it was before.
void ReleaseDocumentMemory();

} // namespace print
