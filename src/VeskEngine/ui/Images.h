#pragma once

#include "VeskEngine/ui/Image.h"

namespace gamehall {

/// An image with several frames, of which one is shown. It has the size of the first.
class Images : public Image {
public:
    /// The list ends at the first empty name.
    explicit Images(const std::vector<ImageSource>& files, const ImageOptions& options = {});

    /// 0 is the first file. An index without a frame is logged and changes nothing.
    void setImageIndex(int index) override;
    /// Gives the frames other pictures, in order. It adds and removes no frames.
    void setImages(const std::vector<ImageSource>& files);
    /// The length of the list last given.
    int getImageCount() const { return m_imgCount; }
    /// The natural size of a frame; that of the first for an index without one.
    Size getImageSize(int index) const;

private:
    int frameCount() const { return static_cast<int>(m_furtherFrames.size()) + 1; }

    std::vector<std::unique_ptr<ResImage>> m_furtherFrames;
    int m_imgCount = 0;
};

} // namespace gamehall
