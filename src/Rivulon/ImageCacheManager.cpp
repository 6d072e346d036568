#include "Rivulon/ImageCacheManager.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "platform/Platform.h"
#include "platform/host/HostProtocol.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

using platform::Storage;

constexpr std::chrono::days kLifetime{365};

/// Without a storage card the pictures lie in the user folder, among files that are none of the cache's.
bool isCachedPicture(const FileList::Entry& entry)
{
    const platform::Files& files = platform::current().files();
    const platform::Path file = entry.fullPath;
    return file.filename() == entry.md5 + ".png"
        && (platform::isInside(files.folder(Storage::Images), file)
            || platform::isInside(files.folder(Storage::User), file));
}

} // namespace

ImageCacheManager::ImageCacheManager()
    : m_pictures("image_cache.txt")
{
    events().registerListener(kOnHttpDownloadImage, this, &ImageCacheManager::onHttpDownloadImage);
}

std::string ImageCacheManager::fileNameOf(std::string_view url)
{
    return md5(url) + ".png";
}

std::optional<std::string> ImageCacheManager::downloadedUrl(const Json& report)
{
    if (optint(field(report, "mDownloadStatus")) != ImageDownloadNS::kSucceeded)
        return std::nullopt;
    return optstring(field(report, "mUrl"));
}

std::string ImageCacheManager::prepareFolder() const
{
    platform::Files& files = platform::current().files();
    const std::optional<std::string> folder = m_folderPicker();
    if (!folder || folder->empty())
        return files.folder(Storage::Images).string() + "/";
    files.pushFrontSearchFolder(Storage::Images, *folder);
    return *folder;
}

std::optional<std::string> ImageCacheManager::downloadImage(
    const std::string& url, const std::string& savePath)
{
    if (isCached(url))
        return fileNameOf(url);
    scrj::callNative(ImageDownloadNS::kCommand, {{"url", url}, {"savePath", savePath}});
    return std::nullopt;
}

void ImageCacheManager::gcCache()
{
    m_pictures.removeExpired(kLifetime, isCachedPicture);
}

void ImageCacheManager::onHttpDownloadImage(const Json& report)
{
    const std::optional<std::string> url = downloadedUrl(report);
    if (!url || isCached(*url))
        return;
    m_pictures.add({.md5 = md5(*url),
        .fullPath = checkstring(field(report, "mSavePath")),
        .fileName = fileNameOf(*url)});
}

bool ImageCacheManager::isCached(const std::string& url)
{
    const FileList::Entry* entry = m_pictures.find(md5(url));
    if (!entry)
        return false;
    if (platform::isFile(entry->fullPath))
        return true;
    m_pictures.remove(*entry);
    return false;
}

} // namespace gamehall
