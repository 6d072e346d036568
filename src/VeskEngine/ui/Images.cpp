#include "VeskEngine/ui/Images.h"

#include "platform/Log.h"

namespace gamehall {
namespace {

int listLength(const std::vector<ImageSource>& files)
{
    return static_cast<int>(std::ranges::find_if(files, &ImageSource::empty) - files.begin());
}

} // namespace

Images::Images(const std::vector<ImageSource>& files, const ImageOptions& options)
    : Image(files.empty() ? ImageSource() : files.front(), options)
    , m_imgCount(listLength(files))
{
    for (int index = 1; index < m_imgCount; ++index) {
        m_furtherFrames.push_back(std::make_unique<ResImage>(files[index], options.fmt, options.filter));
        addImage(*m_furtherFrames.back(), index);
    }
}

void Images::setImageIndex(int index)
{
    if (index < 0 || index >= frameCount())
        logInfo("Imgaes setIndex , index < 0 or index > resCounts");
    else
        Image::setImageIndex(index);
}

void Images::setImages(const std::vector<ImageSource>& files)
{
    m_imgCount = listLength(files);
    if (!files.empty())
        setFile(files.front());
    for (int index = 1; index < frameCount() && index < std::ssize(files); ++index) {
        if (files[index].empty())
            continue;
        ResImage& frame = *m_furtherFrames[index - 1];
        frame.setFile(files[index]);
        setResRect(index, frame);
    }
}

Size Images::getImageSize(int index) const
{
    return index > 0 && index < frameCount() ? m_furtherFrames[index - 1]->getSize() : getRes().getSize();
}

} // namespace gamehall
