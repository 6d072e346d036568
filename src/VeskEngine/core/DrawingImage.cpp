#include "VeskEngine/core/DrawingImage.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/Res.h"
#include "VeskEngine/core/System.h"
#include "platform/render/Picture.h"
#include "platform/render/SceneNode.h"

namespace gamehall {
namespace {

void setFrame(platform::SceneNode& node, int index, std::optional<Rect> frame)
{
    if (node.state().images.contains(index))
        node.edit().images[index].frame = frame;
}

} // namespace

DrawingImage::DrawingImage(const ResPicture& res, std::optional<Insets> grid9)
{
    m_width = res.getWidth();
    m_height = res.getHeight();
    sceneNode().edit().size = getRealSize();
    if (grid9)
        sceneNode().edit().grid = {*grid9, *grid9 * System::getLayoutScale()};
    addImage(res, 0);
}

DrawingImage::DrawingImage(std::shared_ptr<platform::Picture> picture)
{
    sceneNode().edit().images[0] = {std::move(picture)};
}

void DrawingImage::setImageIndex(int index)
{
    if (index != getImageIndex())
        sceneNode().edit().imageIndex = index;
}

int DrawingImage::getImageIndex() const
{
    return sceneNode().state().imageIndex;
}

void DrawingImage::addImage(const ResPicture& res, int index)
{
    sceneNode().edit().images[index] = {res.picture()};
}

void DrawingImage::removeImage(int index)
{
    if (index != 0)
        sceneNode().edit().images.erase(index);
}

void DrawingImage::removeAllImage()
{
    std::erase_if(sceneNode().edit().images, [](const auto& image) { return image.first != 0; });
}

AnimBase* DrawingImage::addPropImageIndex(int sequence, AnimTiming timing, int start, int end)
{
    const auto makeProp = [](const PropAnims& anims) { return std::make_unique<PropImageIndex>(*anims[0]); };
    return addAnimProp(sequence, timing, {{start, end}}, makeProp)[0];
}

void DrawingImage::setResRect(int index, const ResPicture& res)
{
    const auto& images = sceneNode().state().images;
    // A picture that is given its own resource goes on following it through later changes of file.
    if (images.contains(index) && images.at(index).picture == res.picture())
        resetResRect(index);
    else if (!res.picture()->text)
        setResRectPlain(index, res.picture()->frame);
}

void DrawingImage::setResRectPlain(int index, Rect rect)
{
    setFrame(sceneNode(), index, rect);
}

void DrawingImage::resetResRect(int index)
{
    setFrame(sceneNode(), index, std::nullopt);
}

Rect DrawingImage::getResRect() const
{
    ensureMeasured();
    return sceneNode().state().images.at(0).picture->frame;
}

Rect DrawingImage::getTextureRect() const
{
    ensureMeasured();
    return sceneNode().state().images.at(0).picture->sampledAnywhere().extent;
}

bool DrawingImage::isGrid9() const
{
    return sceneNode().state().grid.has_value();
}

void DrawingImage::setGray(bool gray)
{
    drawing_set_gray(*this, gray);
}

} // namespace gamehall
