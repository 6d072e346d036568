#include "VeskEngine/core/StillLayers.h"

#include "VeskEngine/core/Res.h"
#include "VeskEngine/core/System.h"

#include <algorithm>
#include <set>

namespace gamehall {

namespace {

/// Hides whatever shows under `parent` but the layers and the nodes that lead to them, and notes it.
void hideAllBut(const DrawingBase& parent, std::span<DrawingBase* const> layers,
    const std::set<const DrawingBase*>& leading, std::vector<DrawingBase*>& hidden)
{
    for (DrawingBase* child : parent.getChildren()) {
        if (std::ranges::find(layers, child) != layers.end())
            continue;
        if (leading.contains(child)) {
            hideAllBut(*child, layers, leading, hidden);
        } else if (child->getVisible()) {
            child->setVisible(false);
            hidden.push_back(child);
        }
    }
}

} // namespace

DrawingImage* drawAsOnePicture(DrawingBase& root, std::span<DrawingBase* const> layers)
{
    std::set<const DrawingBase*> leading;
    for (const DrawingBase* layer : layers) {
        for (const DrawingBase* node = layer->getParent(); node && node != &root; node = node->getParent())
            leading.insert(node);
    }
    // Taken with nothing else showing.
    std::vector<DrawingBase*> hidden;
    hideAllBut(root, layers, leading, hidden);
    const ResCapture still(root, System::getScreenWidth(), System::getScreenHeight());
    for (DrawingBase* node : hidden)
        node->setVisible(true);

    int lowest = 0;
    for (const DrawingBase* child : root.getChildren())
        lowest = std::min(lowest, child->getLevel());
    auto* picture = root.add<DrawingImage>(still);
    picture->setFillParent(true, true);
    picture->setLevel(lowest - 1);
    for (DrawingBase* layer : layers)
        layer->removeFromParent();
    return picture;
}

} // namespace gamehall
