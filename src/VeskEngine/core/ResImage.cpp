#include "VeskEngine/core/ResImage.h"

#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "platform/render/PictureStore.h"

namespace gamehall {
namespace {

struct Pickers {
    ResImage::PathPicker path;
    ResImage::Picker<ImageFormat> format;
    ResImage::Picker<ImageFilter> filter;
};

constinit Global<Pickers> g_Pickers;

Pickers& pickers()
{
    return makeGlobal(g_Pickers);
}

std::string prefixOf(const std::string& file)
{
    return file.empty() ? "" : pickers().path(file).value_or("");
}

} // namespace

ResImage::ResImage(
    const ImageSource& source, std::optional<ImageFormat> format, std::optional<ImageFilter> filter)
    : m_frame(source.frame)
{
    const std::string prefix = prefixOf(source.file);
    m_fileName = prefix + source.file;
    m_filter = filter ? *filter : pickers().filter(prefix, source.file).value_or(kFilterNearest);
    m_format = format ? *format : pickers().format(prefix, source.file).value_or(kRGBA8888);
    reloadImage();
}

void ResImage::setFile(const ImageSource& source)
{
    m_fileName = prefixOf(source.file) + source.file;
    m_frame = source.frame;
    reloadImage();
}

void ResImage::releaseImage()
{
    platform::Picture empty = *picture();
    empty.texture = nullptr;
    show(std::move(empty));
}

void ResImage::reloadImage()
{
    platform::Picture loaded = renderer().pictures().load(m_fileName, m_frame, System::getLayoutScale());
    loaded.filter = m_filter;
    show(std::move(loaded));
}

void ResImage::dropWhenUnused() const
{
    renderer().pictures().dropWhenUnused(m_fileName, System::getLayoutScale());
}

platform::Picture ResImage::decodeAhead(const ImageSource& source)
{
    return renderer().pictures().decodeAhead(
        prefixOf(source.file) + source.file, source.frame, System::getLayoutScale());
}

void ResImage::readHeadersAhead(std::span<const ImageSource> sources)
{
    for (const ImageSource& source : sources)
        renderer().pictures().readHeaderAhead(prefixOf(source.file) + source.file, System::getLayoutScale());
}

void ResImage::makeRoomsAhead(std::span<const ImageSource> sources)
{
    std::vector<std::pair<int, int>> sizes;
    for (const ImageSource& source : sources) {
        if (const auto size = renderer().pictures().textureSizeOf(
                prefixOf(source.file) + source.file, System::getLayoutScale()))
            sizes.push_back(*size);
    }
    renderer().makeRoomsAhead(std::move(sizes));
}

void ResImage::decodeTogetherUntilDrawn()
{
    renderer().pictures().decodeOnThreadsUntilDrawn();
}

void ResImage::setPathPicker(PathPicker picker)
{
    pickers().path = std::move(picker);
}

void ResImage::setFormatPicker(Picker<ImageFormat> picker)
{
    pickers().format = std::move(picker);
}

void ResImage::setFilterPicker(Picker<ImageFilter> picker)
{
    pickers().filter = std::move(picker);
}

void PicturesAhead::hold(std::span<const ImageSource> sources)
{
    std::vector<std::pair<ImageSource, platform::Picture>> held;
    for (const ImageSource& source : sources) {
        const auto kept =
            std::ranges::find(m_held, source, &std::pair<ImageSource, platform::Picture>::first);
        held.emplace_back(
            source, kept != m_held.end() ? std::move(kept->second) : ResImage::decodeAhead(source));
    }
    m_held = std::move(held);
}

void PicturesAhead::add(std::span<const ImageSource> sources)
{
    for (const ImageSource& source : sources) {
        if (std::ranges::find(m_held, source, &std::pair<ImageSource, platform::Picture>::first)
            == m_held.end())
            m_held.emplace_back(source, ResImage::decodeAhead(source));
    }
}

} // namespace gamehall
