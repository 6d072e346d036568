#include "bake/ContactSheet.h"
#include "bake/Oven.h"

#include <cstdlib>

#include <fmt/format.h>

namespace {

constexpr std::string_view kUsage =
    "usage: bake ART_FOLDER ASSET_FOLDER\n"
    "       bake ART_FOLDER --preview|--preview-2x FILE.png PART_OF_NAME...\n";

} // namespace

int main(int argc, char** argv)
{
    using namespace gamehall::art;
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 2) {
            OvenOptions options{.output = words[1]};
            if (const char* cache = std::getenv("GAMEHALL_BAKE_CACHE"); cache && *cache)
                options.cache = cache;
            bake(readSources(words[0]), options);
        } else if (words.size() > 3 && (words[1] == "--preview" || words[1] == "--preview-2x")) {
            saveContactSheet(readSources(words[0]), {words.begin() + 3, words.end()}, words[2],
                words[1] == "--preview" ? 1 : 2);
        } else {
            fmt::print(stderr, "{}", kUsage);
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
    return 0;
}

/// Read by the address sanitizer: the font libraries keep their caches until the process ends.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0:malloc_context_size=0:quarantine_size_mb=8";
}
