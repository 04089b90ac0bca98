#include "platform/module.h"

#include "platform/files.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace platform {

namespace {

// The folder of the library this code is in (the suite's libraries sit together).
fs::path ownFolder()
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&moduleFileName), &self) == 0 || !self.dli_fname)
        return {};
    return fs::path(self.dli_fname).parent_path();
}

struct Loaded {
    void* handle = nullptr;
    std::string problem;
};

Loaded load(const std::string& name, const std::string& what)
{
    const std::string file = moduleFileName(name);
    std::string why;
    for (const fs::path& folder : {ownFolder(), programFolder()}) {
        if (folder.empty())
            continue;
        const fs::path path = folder / file;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec))
            continue;
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return {handle, {}};
        const char* error = ::dlerror();
        why = error ? error : "it cannot be loaded";
    }
    if (why.empty())
        why = "it is not installed beside the program";
    return {nullptr, "The " + what + " (" + file + ") is missing: " + why + "."};
}

} // namespace

std::string moduleFileName(const std::string& name)
{
    return "lib" + name + ".so";
}

ModuleSymbol moduleSymbol(const std::string& name, const char* symbol, const std::string& what)
{
    static std::mutex guard;
    static std::map<std::string, Loaded> modules;
    const std::lock_guard lock(guard);
    auto found = modules.find(name);
    if (found == modules.end())
        found = modules.emplace(name, load(name, what)).first;
    const Loaded& module = found->second;
    if (!module.handle)
        return {nullptr, module.problem};
    ::dlerror();
    if (void* address = ::dlsym(module.handle, symbol))
        return {address, {}};
    return {nullptr, "The " + what + " (" + moduleFileName(name) + ") is damaged: it has no " + symbol + "."};
}

} // namespace platform
