#include "VeskEngine/Framerate.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"

#include <fmt/format.h>

namespace gamehall::engine {
namespace {

constexpr int kRefreshMs = 200;
constexpr int kLevel = 199;
constexpr Size kBoxInPixels{240, 30};
constexpr int64_t kMebibyte = 1 << 20;

constinit Global<Framerate> s_overlay;

} // namespace

Framerate::Framerate(std::string versionCode)
    : m_versionCode(std::move(versionCode))
{
    m_refresh.repeat(kRefreshMs, handler(this, &Framerate::event_anim_framerate));
}

void Framerate::event_anim_framerate()
{
    const std::string line =
        fmt::format("{}fps {}ts {}M {}Anim version:{}", System::getFrameRate(), System::getTextureSwitch(),
            System::getTextureAlloc() / kMebibyte + 1, System::getAnimNum(), m_versionCode);
    const double pixel = 1 / System::getLayoutScale();
    const TextOptions options{.width = kBoxInPixels.width * pixel,
        .height = kBoxInPixels.height * pixel,
        .align = kAlignLeft,
        .fontName = kDefaultFontName,
        .fontSize = kDefaultFontSize * pixel,
        .color = Color{255, 255, 255}};
    if (m_text) {
        m_text->setText(line, options);
    } else {
        m_drawing = own<DrawingImage>(m_text.emplace(line, options));
        m_drawing->setLevel(kLevel);
    }
    m_drawing->setSize(m_text->getWidth(), m_text->getHeight());
}

void show_fps(std::string versionCode)
{
    makeGlobal(s_overlay, std::move(versionCode));
}

} // namespace gamehall::engine
