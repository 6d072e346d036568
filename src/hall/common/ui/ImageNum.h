#pragma once

#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// A number or word put together from a list of pictures, each of which stands for one text.
class ImageNum : public Node {
public:
    using Pictures = std::vector<std::shared_ptr<const ResPicture>>;

    ImageNum(Pictures images, std::vector<std::string> textArray);
    ImageNum(const std::vector<ImageSource>& filenameArray, std::vector<std::string> textArray,
        std::optional<ImageFormat> fmt = {}, std::optional<ImageFilter> filter = {});

    /// The distance from one later unit to the next. With a negative one the row grows to the left.
    void setOffset(std::optional<double> x) { m_offset = x; }
    /// For later units. 0 leaves a length to the picture.
    void setUnitSize(double width, double height) { m_unitSize = {width, height}; }

    /// One unit for each byte that has a picture.
    void setString(std::string_view text);
    /// The one unit that stands for the whole text.
    void setText(std::string_view text);
    /// Appends the picture at that position, from 1, if there is one.
    void addUnit(size_t index);
    void clearUnits();

private:
    void addUnitFor(std::string_view text);

    Pictures m_images;
    std::vector<std::string> m_texts;
    std::optional<double> m_offset;
    Size m_unitSize;
    double m_nextX = 0;
    std::vector<Ref<DrawingBase>> m_leftwards;
};

} // namespace gamehall
