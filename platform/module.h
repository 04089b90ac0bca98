// Modules loaded on first use. A library that only some files or commands
// need (a media back end, a file format's reader) is built by the suite as a
// module, lib<name>.so, that no program links: the first caller that needs it
// loads it here, so a start that needs none of them maps none of their
// libraries. A module is looked for beside the suite's own libraries, then
// in the program folder. Loaded once, kept for the life of the process; safe
// from any thread.
#pragma once

#include <string>

namespace platform {

struct ModuleSymbol {
    void* address = nullptr; // null when the module or the symbol is missing
    std::string problem;     // why, for the user; empty when found
};

// `symbol` of module `name` (without "lib" and ".so"). `what` names the
// module's job in the problem text ("The workbook reader ...").
ModuleSymbol moduleSymbol(const std::string& name, const char* symbol, const std::string& what);

// The file name a module of `name` has.
std::string moduleFileName(const std::string& name);

} // namespace platform
