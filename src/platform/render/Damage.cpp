#include "platform/render/Damage.h"

#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"

#include <algorithm>

namespace gamehall::platform {
namespace {

constexpr size_t kMostBoxes = 6;
// Going through the draw list for one more box costs about as much as drawing this many pixels.
constexpr int64_t kPixelsPerBox = 64 * 64;

bool isTexelForPixel(const DrawItem& item)
{
    return item.texelForPixel && !item.call && item.state.maskStep == MaskStep::None
        && item.state.maskDepth == 0;
}

/// The items whose pixels the list shows, with those of a recording in place of the picture that shows it as
/// recorded.
std::vector<const DrawItem*> shownItems(const DrawList& list, const Damage::IsOpaque& isOpaque)
{
    std::vector<const DrawItem*> items;
    items.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        if (const DrawList* recording = recordingShownInPlace(item, isOpaque)) {
            for (const DrawItem& recorded : recording->items)
                items.push_back(&recorded);
        } else {
            items.push_back(&item);
        }
    }
    return items;
}

} // namespace

const DrawList* recordingShownInPlace(const DrawItem& item, const Damage::IsOpaque& isOpaque)
{
    constexpr VertexColor kUntinted{255, 255, 255, 255};
    const Texture* texture = item.texture.get();
    if (!isOpaque || !texture || !texture->recording || !isTexelForPixel(item)
        || item.state.tint != kUntinted)
        return nullptr;
    const Box whole{0, 0, texture->width, texture->height};
    const DrawList& recording = *texture->recording;
    if (item.bounds != whole || item.solid != whole || recording.items.empty()
        || !std::ranges::all_of(recording.items, isTexelForPixel))
        return nullptr;
    const DrawItem& first = recording.items.front();
    return first.solid == whole && first.texture && isOpaque(*first.texture) ? &recording : nullptr;
}

void Damage::add(Box box)
{
    const auto waste = [&](const Box& other) { return box.united(other).area() - box.area() - other.area(); };
    while (!m_boxes.empty()) {
        const auto nearest = std::ranges::min_element(m_boxes, {}, waste);
        if (m_boxes.size() < kMostBoxes && waste(*nearest) > kPixelsPerBox)
            break;
        box = box.united(*nearest);
        m_boxes.erase(nearest);
    }
    m_boxes.push_back(box);
}

bool Damage::addDifference(const DrawList& before, const DrawList& after, const IsOpaque& isOpaque)
{
    bool differs = false;
    const auto addItem = [&](const DrawItem* item) {
        add(item->bounds);
        differs = true;
    };
    // Items that both lists hold in the same order cancel out; all others are damage.
    const std::vector<const DrawItem*> was = shownItems(before, isOpaque);
    auto unmatched = was.begin();
    for (const DrawItem* item : shownItems(after, isOpaque)) {
        const auto same = std::ranges::find(unmatched, was.end(), item->fingerprint, &DrawItem::fingerprint);
        if (same == was.end()) {
            addItem(item);
            continue;
        }
        std::for_each(unmatched, same, addItem);
        unmatched = std::next(same);
    }
    std::for_each(unmatched, was.end(), addItem);
    return differs;
}

} // namespace gamehall::platform
