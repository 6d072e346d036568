#include "VeskEngine/atomAnim/AtomAnimUtils.h"

#include "VeskEngine/core/System.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace gamehall::AtomAnimUtils {

std::unique_ptr<AnimBase> delayCall(double delay, Callback<void()> callback, AnimMode animType)
{
    if (!callback)
        return nullptr;
    auto timer = std::make_unique<AnimDouble>(animType, 0, 0, delay);
    timer->setEvent(std::move(callback));
    return timer;
}

int checkPath(std::string_view path)
{
    if (path.empty())
        throw std::invalid_argument("Path can't get!!! Please check it");
    return 0;
}

std::string genRelativePath(std::string_view path)
{
    const std::vector<std::string> pieces = mysplit(path, "/");
    const auto scripts = std::ranges::find(pieces, "scripts");
    const auto first = scripts == pieces.end() ? pieces.begin() : std::next(scripts);
    const std::string joined = fmt::format("{}", fmt::join(first, pieces.end(), "/"));
    return joined.substr(0, joined.find('.'));
}

std::string getClassName(std::string_view path)
{
    const std::vector<std::string> pieces = mysplit(path, "/");
    return pieces.empty() ? "" : pieces.back();
}

std::vector<std::string> mysplit(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::filesystem::path scriptsFolder()
{
    constexpr std::string_view kProjectFolder = "Resource";
    const std::string storage = System::getStorageScriptPath();
    const size_t project = storage.find(kProjectFolder);
    return project == std::string::npos ? storage
                                        : storage.substr(0, project + kProjectFolder.size()) + "/scripts";
}

} // namespace gamehall::AtomAnimUtils
