#include "Rivulon/ui/UrlImage.h"

#include "Rivulon/ImageCacheManager.h"
#include "VeskEngine/core/EventDispatcher.h"

namespace gamehall {

UrlImage::UrlImage(const ImageSource& defaultFile, const std::string& url, const ImageOptions& options)
    : Image(defaultFile, options)
{
    setUrl(url);
    events().registerListener(kOnHttpDownloadImage, this, &UrlImage::onHttpDownloadImage);
}

void UrlImage::setUrl(const std::string& url)
{
    if (url.empty())
        return;
    mUrl = url;
    mFileName = ImageCacheManager::fileNameOf(url);
    m_loaded =
        g_ImageCacheManager->downloadImage(url, g_ImageCacheManager->prepareFolder() + mFileName).has_value();
    if (m_loaded)
        setFile(mFileName);
}

void UrlImage::onHttpDownloadImage(const Json& report)
{
    if (ImageCacheManager::downloadedUrl(report) != mUrl)
        return;
    m_loaded = true;
    setFile(mFileName);
}

} // namespace gamehall
