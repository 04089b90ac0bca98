// The archive module: libarchive's calls for the archive code in files/ (see
// archive_calls.h). The one place that links libarchive.
#include "files/archive/archive_calls.h"

extern "C" __attribute__((visibility("default"))) const files::ArchiveCalls* files_archive_calls()
{
#define FILES_ARCHIVE_ADDRESS(name) &::name,
    static const files::ArchiveCalls calls{FILES_ARCHIVE_CALLS(FILES_ARCHIVE_ADDRESS)};
#undef FILES_ARCHIVE_ADDRESS
    return &calls;
}
