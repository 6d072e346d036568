#include "platform/render/Damage.h"

#include "platform/render/DrawList.h"

#include <algorithm>

namespace gamehall::platform {
namespace {

constexpr size_t kMostBoxes = 6;
// Going through the draw list for one more box costs about as much as drawing this many pixels.
constexpr int64_t kPixelsPerBox = 64 * 64;

} // namespace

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

bool Damage::addDifference(const DrawList& before, const DrawList& after)
{
    bool differs = false;
    const auto addItem = [&](const DrawItem& item) {
        add(item.bounds);
        differs = true;
    };
    // Items that both lists hold in the same order cancel out; all others are damage.
    auto unmatched = before.items.begin();
    for (const DrawItem& item : after.items) {
        const auto same =
            std::ranges::find(unmatched, before.items.end(), item.fingerprint, &DrawItem::fingerprint);
        if (same == before.items.end()) {
            addItem(item);
            continue;
        }
        std::for_each(unmatched, same, addItem);
        unmatched = std::next(same);
    }
    std::for_each(unmatched, before.items.end(), addItem);
    return differs;
}

} // namespace gamehall::platform
