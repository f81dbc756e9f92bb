/*
 * Drops unheld pictures and layout measures first, then returns the freed memory.
 */
#include "print/DocumentMemory.h"

#include "core/FreedMemory.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"

namespace print {

void ReleaseDocumentMemory()
{
    DropUnusedReportPictures();
    ForgetMeasures();
    core::ReturnFreedMemory();
}

} // namespace print
