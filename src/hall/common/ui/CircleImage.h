#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

class Image;
class UrlImage;

/// A picture, usually an avatar, cut to a circle and framed by a ring; 104 across until setRadius(). It needs
/// something opaque behind it. Made without a file, it is an empty node that ignores every operation.
class CircleImage : public Node {
public:
    explicit CircleImage(const ImageSource& imageFile, const std::string& url = {}, bool isHideSide = false);

    /// Of the ring; the picture's is 2 less.
    void setRadius(double radius);
    void setFile(const ImageSource& file);
    /// The present picture stays until the new one has been downloaded.
    void setUrl(const std::string& url);
    void setSideImage(const ImageSource& file);
    void hideSide();
    void showSide();
    UrlImage* getMainImg() const { return m_mainImage; }

private:
    Ref<Image> m_modelImage;
    Ref<UrlImage> m_mainImage;
    Ref<Image> m_sideImage;
};

} // namespace gamehall
