#pragma once

#include "Rivulon/FileList.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Runtime.h"

#include <optional>
#include <string>

namespace gamehall {

/// The host's report on a picture: {"mDownloadStatus" (1 for success), "mUrl", "mSavePath"}.
inline constexpr HostEvent kOnHttpDownloadImage{"onHttpDownloadImage"};

/// Remembers the pictures that the host has downloaded, so that each is fetched once a year.
class ImageCacheManager : public Object {
public:
    /// Gives the folder, ending in "/", for a device without a storage card, and nothing for one that has
    /// one.
    using FolderPicker = Callback<std::optional<std::string>()>;

    ImageCacheManager();

    /// The name of the picture that belongs to a text, such as a URL.
    static std::string fileNameOf(std::string_view url);
    /// The URL that a report says has been downloaded; nothing when the download failed.
    static std::optional<std::string> downloadedUrl(const Json& report);

    void setFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }
    /// The folder, ending in "/", for pictures that the host writes. Images find them there by name alone.
    std::string prepareFolder() const;

    /// The picture's file name when it is cached. Otherwise nothing, and the host is asked to download it.
    std::optional<std::string> downloadImage(const std::string& url, const std::string& savePath);
    /// Deletes the pictures that have expired.
    void gcCache();

private:
    void onHttpDownloadImage(const Json& report);
    bool isCached(const std::string& url);

    FileList m_pictures;
    FolderPicker m_folderPicker;
};

inline constinit Global<ImageCacheManager> g_ImageCacheManager;

} // namespace gamehall
