#include "print/DocumentMemory.h"

#include "core/FreedMemory.h"
#include "print/ReportPictures.h"

namespace print {

void ReleaseDocumentMemory()
{
    DropUnusedReportPictures();
    core::ReturnFreedMemory();
}

} // namespace print
