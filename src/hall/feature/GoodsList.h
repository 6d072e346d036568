// Reads the list of goods that the store and the exchange are sent, `info.goods`, one entry at a time.
#pragma once

#include "wire/Json.h"

#include <concepts>
#include <optional>
#include <vector>

namespace gamehall {

/// No shelf shows more, however long the server's list.
inline constexpr size_t kMostGoods = 100;

/// The sound entries of `info.goods` in their order, at most `kMostGoods` of them; absent when there is no
/// list. `read` gives the goods of one entry, or nothing for an entry that is not sound, which is passed
/// over.
template <typename Goods, std::invocable<const Json&> Read>
std::optional<std::vector<Goods>> readGoodsList(const Json& info, Read read)
{
    const Json& list = field(info, "goods");
    if (!list.is_array())
        return std::nullopt;
    std::vector<Goods> goods;
    for (const Json& item : list) {
        if (std::optional<Goods> entry = read(item))
            goods.push_back(std::move(*entry));
        if (goods.size() == kMostGoods)
            break;
    }
    return goods;
}

} // namespace gamehall
