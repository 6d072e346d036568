#include "hall/common/ui/NumImage.h"

#include "VeskEngine/ui/Image.h"

namespace gamehall {

NumImage::NumImage(std::string_view num, const Options& data)
    : m_data(data)
{
    setNum(num);
}

const SheetEntry* NumImage::frameOf(char character) const
{
    constexpr std::string_view kShown = "0123456789+-.KMB";
    if (!m_data.res || kShown.find(character) == kShown.npos)
        return nullptr;
    for (const char* suffix : {"", ".png"}) {
        if (const auto frame = m_data.res->find(character + std::string(suffix)); frame != m_data.res->end())
            return &frame->second;
    }
    return nullptr;
}

void NumImage::setNum(std::string_view num)
{
    removeAllChildren();
    Size size;
    for (const char character : num) {
        const SheetEntry* frame = frameOf(character);
        if (!frame)
            continue;
        auto* image = add<Image>(*frame);
        image->setPos(size.width + m_data.space, 0);
        size = {size.width + m_data.space + image->getSize().width, image->getSize().height};
    }
    setSize(size);
}

void NumImage::fly(MoveBy::Options move)
{
    stopAction(m_flight);
    move.autoRemove = true;
    move.onComplete = handler(this, [this, onComplete = move.onComplete](int count) {
        onComplete(count);
        removeSelf();
    });
    m_flight = runAction(MoveBy::create(std::move(move)));
}

} // namespace gamehall
