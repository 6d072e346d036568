#include "hall/common/fps/Framerate.h"

#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/ui/OverlayLevel.h"

#include <fmt/format.h>
#include <malloc.h>

namespace gamehall {
namespace {

/// Stands for the frame rate and for the texture memory until they are first read.
constexpr int kPlaceholder = 30;
constexpr int kRefreshMs = 1000;
constexpr int kReadMs = 1;
constexpr double kBytesPerKb = 1024;
constexpr double kFontSize = 20;
/// How far the plate reaches beyond its text, towards the middle of the screen and below.
constexpr double kPlateMargin = 6;

std::string memoryLine()
{
    const auto heap = mallinfo2();
    return fmt::format("SCR内存: {:.2f} KB", static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerKb);
}

} // namespace

Framerate::Framerate()
    : m_fps(kPlaceholder)
{
    setFillParent(true, true);
    addToRoot();
    setLevel(kOverlayLevel);
    m_fpsPlate = add<Image>("hall/common/fps/plate.png");
    m_memoryPlate = add<Image>("hall/common/fps/plate.png");
    m_memoryPlate->setAlign(kAlignTopRight);
    m_fpsText = add<Text>(fmt::format("{}fps  纹理内存: {:.2f} KB", m_fps, double{kPlaceholder}),
        TextOptions{.fontSize = kFontSize, .color = Color{255, 255, 204}});
    m_memoryText = add<Text>(memoryLine(), TextOptions{.fontSize = kFontSize, .color = Color{255, 0, 0}});
    m_memoryText->setAlign(kAlignTopRight);
    fitPlates();
}

void Framerate::fitPlates()
{
    for (const auto& [plate, text] : {std::pair{m_fpsPlate, m_fpsText}, {m_memoryPlate, m_memoryText}}) {
        const Size size = text->getSize();
        plate->setSize(size.width + kPlateMargin, size.height + kPlateMargin);
    }
}

void Framerate::show()
{
    if (!m_fpsHandler)
        m_fpsHandler = scheduler().scheduleGlobal(handler(this, &Framerate::eventAnimFramerate), kRefreshMs);
    if (!m_getFpsHandler)
        m_getFpsHandler = scheduler().scheduleGlobal(handler(this, &Framerate::getFramerate), kReadMs);
}

void Framerate::getFramerate()
{
    m_fps = System::getFrameRate();
}

void Framerate::eventAnimFramerate()
{
    const double textureKb = static_cast<double>(System::getTextureMemory()) / kBytesPerKb;
    m_fpsText->setTextToFit(fmt::format("{} fps  纹理内存: {:.2f} KB", m_fps, textureKb));
    m_memoryText->setTextToFit(memoryLine());
    fitPlates();
}

} // namespace gamehall
