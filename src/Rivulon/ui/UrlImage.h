#pragma once

#include "VeskEngine/ui/Image.h"
#include "wire/Json.h"

#include <string>

namespace gamehall {

/// Shows a default picture until the one at a URL is in the image cache, and keeps its size when it swaps.
class UrlImage : public Image {
public:
    explicit UrlImage(
        const ImageSource& defaultFile, const std::string& url = {}, const ImageOptions& options = {});

    /// The present picture stays until the new one has arrived. An empty URL is ignored.
    void setUrl(const std::string& url);
    const std::string& getUrl() const { return mUrl; }
    /// Whether the picture of the URL is shown, and not the default one.
    bool isLoaded() const { return m_loaded; }

private:
    void onHttpDownloadImage(const Json& report);

    std::string mUrl;
    std::string mFileName;
    bool m_loaded = false;
};

} // namespace gamehall
