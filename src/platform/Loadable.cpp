#include "platform/Loadable.h"

#include "platform/Log.h"
#include "platform/storage/FileIo.h"

#include <map>
#include <mutex>

#include <dlfcn.h>

namespace gamehall::platform::detail {

void* loadableEntry(const std::string& file)
{
    static std::mutex mutex;
    static std::map<std::string, void*> opened;
    const std::scoped_lock lock(mutex);
    if (const auto known = opened.find(file); known != opened.end())
        return known->second;

    void* entry = nullptr;
    // Only the program's own folder: neither the search path nor the working folder may supply it.
    const Path path = executableFolder() / file;
    // Never closed: its functions may be running on any thread until the program ends. Bound lazily, as the
    // program's own libraries are: binding every function of its libraries at once cost more than they had
    // cost at exec.
    if (void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
        entry = dlsym(library, "gamehall_loadable");
        if (!entry)
            logError("{} has no entry", path.string());
    } else {
        logError("cannot load {}: {}", file, dlerror());
    }
    opened[file] = entry;
    return entry;
}

} // namespace gamehall::platform::detail
