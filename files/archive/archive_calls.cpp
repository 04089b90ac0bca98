#include "files/archive/archive_calls.h"

#include "platform/module.h"

namespace files {

namespace {

struct Found {
    const ArchiveCalls* calls = nullptr;
    std::string problem;
};

const Found& found()
{
    static const Found loaded = [] {
        Found f;
        const platform::ModuleSymbol table = platform::moduleSymbol("files_archive", "files_archive_calls", "archive reader");
        if (table.address)
            f.calls = reinterpret_cast<const ArchiveCalls* (*)()>(table.address)();
        else
            f.problem = table.problem;
        return f;
    }();
    return loaded;
}

} // namespace

const ArchiveCalls* archiveCalls(std::string* problem)
{
    const Found& f = found();
    if (!f.calls && problem)
        *problem = f.problem;
    return f.calls;
}

const ArchiveCalls& la()
{
    return *found().calls;
}

} // namespace files
