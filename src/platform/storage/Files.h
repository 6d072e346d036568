#pragma once

#include "platform/storage/FileIo.h"
#include "wire/Json.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall::platform {

/// The folders below the data folder.
enum class Storage { Scripts, Images, Audio, Fonts, Xml, Update, Dict, Log, User, Temp };

/// Knows where the program's files lie, and finds assets by name. A name never resolves to a file outside the
/// asset and data folders. What an update has put into the update folder is found before what is built in.
class Files {
public:
    struct Image {
        Path path;
        /// Pixels of the file to one layout unit: 1 or 2.
        int density = 1;
    };

    /// Makes the data folder and those below it; throws std::runtime_error when they cannot be written.
    Files(const Path& assetFolder, const Path& dataFolder);

    const Path& assetFolder() const { return m_assetFolder; }
    const Path& dataFolder() const { return m_dataFolder; }
    Path folder(Storage storage) const;

    /// `name` is relative to the asset folder, as in "layouts/hall/main/hall_layout.json".
    std::optional<Path> findAsset(std::string_view name) const;
    /// Nothing when the asset is missing or, with a log line, malformed.
    std::optional<Json> readJsonAsset(std::string_view name) const;
    /// Looks in the search folders, in the assets' "images/1x" and "images/2x" (the wanted density first) and
    /// in the image storage. A downloaded picture may also be named by its full path.
    std::optional<Image> findImage(std::string_view name, int density) const;
    /// Looks in the search folders, in the assets' "audio" and in the audio storage.
    std::optional<Path> findAudio(std::string_view name) const;
    /// Puts a folder first in the search for images, sounds or fonts. It must lie in the data or asset
    /// folder.
    void pushFrontSearchFolder(Storage kind, const Path& folder);
    void clearSearchFolders();

    /// Logs, once for each name, that a sound or a data file could not be loaded. The renderer counts
    /// pictures.
    void reportMissing(std::string_view name);
    const std::set<std::string>& missingAssets() const { return m_missing; }

private:
    std::optional<Path> findInSearchFolders(Storage kind, std::string_view name) const;
    std::optional<Path> findInStorage(Storage kind, std::string_view name) const;

    Path m_assetFolder;
    Path m_dataFolder;
    std::map<Storage, std::vector<Path>> m_searchFolders;
    std::set<std::string> m_missing;
};

} // namespace gamehall::platform
