#include "VeskEngine/ui/Text.h"

#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Runtime.h"
#include "platform/render/Renderer.h"

namespace gamehall {
namespace {

constexpr double kPressedAlpha = 0.5;

/// Whether the renderer would draw the node, were it inside the screen and not clear.
bool isShown(const DrawingBase& drawing)
{
    for (const DrawingBase* node = &drawing; node; node = node->getParent()) {
        if (!node->getVisible())
            return false;
    }
    return true;
}

} // namespace

/// The texts that have not been measured yet. Before the renderer reads the tree, it has those measured that
/// it would draw, so that a text that is shown appears in the same frame.
class UnmeasuredTexts {
public:
    UnmeasuredTexts()
    {
        renderer().setBeforeReading([this] { measureShown(); });
    }
    UnmeasuredTexts(const UnmeasuredTexts&) = delete;
    UnmeasuredTexts& operator=(const UnmeasuredTexts&) = delete;
    ~UnmeasuredTexts() { renderer().setBeforeReading({}); }

    void add(Text* text) { m_texts.emplace_back(text); }

private:
    void measureShown()
    {
        // Measuring runs the revisions of the text, which might make another text.
        std::vector<Ref<Text>> waiting = std::exchange(m_texts, {});
        std::erase_if(waiting, [](const Ref<Text>& text) {
            if (!text || text->isDestroyed() || text->m_measured)
                return true;
            if (!isShown(*text))
                return false;
            text->measure();
            return true;
        });
        waiting.insert(waiting.end(), m_texts.begin(), m_texts.end());
        m_texts = std::move(waiting);
    }

    std::vector<Ref<Text>> m_texts;
};

namespace {

constinit Global<UnmeasuredTexts> g_UnmeasuredTexts;

} // namespace

std::string convert2SafeString(std::string text)
{
    return text.empty() ? " " : std::move(text);
}

Text::Text(std::string text, const TextOptions& options)
    : Text(std::make_unique<ResText>(convert2SafeString(std::move(text)), options, kTextSingleLine))
{
}

Text::Text(std::unique_ptr<ResText> res)
    : DrawingImage(res->unshapedPicture())
    , m_res(std::move(res))
{
    makeGlobal(g_UnmeasuredTexts).add(this);
}

void Text::setText(std::string text, const TextOptions& changes)
{
    m_res->setText(convert2SafeString(std::move(text)), changes);
    setSize(m_res->getSize());
}

void Text::setFontSize(double fontSize)
{
    m_res->setFontSize(fontSize);
    setSize(m_res->getSize());
}

void Text::reviseSize()
{
    if (m_measured)
        DrawingImage::reviseSize();
}

void Text::revisePos()
{
    if (m_measured)
        DrawingImage::revisePos();
}

void Text::measure()
{
    if (std::exchange(m_measured, true))
        return;
    const Size size = m_res->getSize();
    m_width = size.width;
    m_height = size.height;
    reviseSize();
    revisePos();
}

void Text::setOnClick(ClickCallback callback)
{
    m_enable = true;
    m_restingAlpha = std::min(getTransparency(), 1.0);
    m_onClick = std::move(callback);
    setEventTouch(handler(this, &Text::onClick));
}

void Text::onClick(const TouchEvent& touch)
{
    if (!m_enable)
        return;
    const double pressedAlpha = m_restingAlpha < 1 ? 1 : kPressedAlpha;
    setTransparency(isPressing(touch) ? pressedAlpha : m_restingAlpha);
    if (touch.action == kFingerUp && isInside(touch))
        m_onClick(touch);
}

} // namespace gamehall
