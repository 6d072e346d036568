// Children by their position, counted from 1, as groups and tab views number them.
#pragma once

#include "VeskEngine/core/DrawingBase.h"

#include <algorithm>

namespace gamehall {

inline DrawingBase* childAt(const DrawingBase& parent, int position)
{
    const std::vector<DrawingBase*> children = parent.getChildren();
    return position >= 1 && position <= std::ssize(children) ? children[position - 1] : nullptr;
}

inline std::optional<int> positionOfChild(const DrawingBase& parent, const DrawingBase* child)
{
    const std::vector<DrawingBase*> children = parent.getChildren();
    const auto found = std::ranges::find(children, child);
    if (found == children.end())
        return std::nullopt;
    return static_cast<int>(found - children.begin()) + 1;
}

} // namespace gamehall
