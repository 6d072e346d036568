#include "platform/storage/Files.h"

#include "platform/Log.h"

#include <stdexcept>

#include <unistd.h>

namespace gamehall::platform {
namespace {

namespace fs = std::filesystem;

// In the order of Storage.
constexpr std::string_view kFolderNames[] = {
    "scripts", "images", "audio", "fonts", "xml", "update", "dict", "log", "user", "temp"};

void makeWritableFolder(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
}

std::optional<Path> findFile(const Path& folder, std::string_view name)
{
    // Most look-ups miss, and this test is the cheaper one.
    return isFile(folder / name) ? resolveInside(folder, name) : std::nullopt;
}

/// For the shipped assets, which are asked for many times a second. No download puts links there, so a name
/// that never goes up stays inside, and the costly walk along the real path is not needed.
std::optional<Path> findShippedFile(const Path& folder, std::string_view name)
{
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos)
        return findFile(folder, name);
    Path path = folder / name;
    return isFile(path) ? std::optional(std::move(path)) : std::nullopt;
}

} // namespace

Files::Files(const Path& assetFolder, const Path& dataFolder)
    : m_assetFolder(assetFolder)
{
    makeWritableFolder(dataFolder);
    m_dataFolder = fs::canonical(dataFolder);
    for (const std::string_view name : kFolderNames)
        makeWritableFolder(m_dataFolder / name);
}

Path Files::folder(Storage storage) const
{
    return m_dataFolder / kFolderNames[static_cast<size_t>(storage)];
}

std::optional<Path> Files::findAsset(std::string_view name) const
{
    if (auto updated = findFile(folder(Storage::Update), name))
        return updated;
    return findFile(m_assetFolder, name);
}

std::optional<Json> Files::readJsonAsset(std::string_view name) const
{
    const auto path = findAsset(name);
    if (!path)
        return std::nullopt;
    std::string error;
    auto value = parseJson(readFile(*path).value_or(""), &error);
    if (!value)
        logError("{} is malformed: {}", path->string(), error);
    return value;
}

std::optional<Files::Image> Files::findImage(std::string_view name, int density) const
{
    if (auto path = findInSearchFolders(Storage::Images, name))
        return Image{std::move(*path)};
    const int wanted = density > 1 ? 2 : 1;
    const int other = density > 1 ? 1 : 2;
    for (const auto& [root, find] :
        {std::pair(folder(Storage::Update), &findFile), std::pair(m_assetFolder, &findShippedFile)}) {
        for (const int baked : {wanted, other}) {
            if (auto path = find(root / fmt::format("images/{}x", baked), name))
                return Image{std::move(*path), baked};
        }
    }
    if (auto path = findInStorage(Storage::Images, name))
        return Image{std::move(*path)};
    return std::nullopt;
}

std::optional<Path> Files::findAudio(std::string_view name) const
{
    if (auto path = findInSearchFolders(Storage::Audio, name))
        return path;
    if (auto path = findAsset(fmt::format("audio/{}", name)))
        return path;
    return findInStorage(Storage::Audio, name);
}

std::optional<Path> Files::findInSearchFolders(Storage kind, std::string_view name) const
{
    const auto folders = m_searchFolders.find(kind);
    if (folders == m_searchFolders.end())
        return std::nullopt;
    for (const Path& folder : folders->second) {
        if (auto path = findFile(folder, name))
            return path;
    }
    return std::nullopt;
}

std::optional<Path> Files::findInStorage(Storage kind, std::string_view name) const
{
    return findFile(name.starts_with('/') ? m_dataFolder : folder(kind), name);
}

void Files::pushFrontSearchFolder(Storage kind, const Path& folder)
{
    const Path someFile = folder / "file";
    if (!isInside(m_dataFolder, someFile) && !isInside(m_assetFolder, someFile)) {
        logError("the search folder {} lies outside the data folder", folder.string());
        return;
    }
    auto& folders = m_searchFolders[kind];
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
}

void Files::clearSearchFolders()
{
    m_searchFolders.clear();
}

void Files::reportMissing(std::string_view name)
{
    if (m_missing.emplace(name).second)
        logError("missing asset {}", name);
}

} // namespace gamehall::platform
