#include "hall/main/HallData.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall {
namespace {

std::vector<HallEntry> readEntries(const Json& list)
{
    std::vector<HallEntry> entries;
    for (const Json& entry : checktable(list)) {
        if (!entry.is_object())
            continue;
        entries.push_back({
            .id = checkint(field(entry, "id")),
            .title = checkstring(field(entry, "title")),
            .sort = checkint(field(entry, "sort")),
            .display = checkint(field(entry, "display")) == 1,
            .enabled = checkint(field(entry, "enabled")) != 0,
            .lists = readEntries(field(entry, "lists")),
            .bg = checkstring(field(entry, "bg")),
            .light = checkstring(field(entry, "light")),
            .icon = checkstring(field(entry, "icon")),
            .small_icon = checkstring(field(entry, "small_icon")),
            .big_icon = checkstring(field(entry, "big_icon")),
        });
    }
    return entries;
}

std::vector<HallEntry> readSortedEntries(const Json& list)
{
    auto entries = readEntries(list);
    std::ranges::stable_sort(entries, {}, &HallEntry::sort);
    return entries;
}

} // namespace

HallConfig readHallConfig(const Json& hallinfo)
{
    const Json& toolbar = field(hallinfo, "toolbar");
    const Json& appgames = field(hallinfo, "appgames");
    return {.toolbar = readSortedEntries(toolbar),
        .appgames = readSortedEntries(appgames),
        .hasBothLists = toolbar.is_structured() && appgames.is_structured()};
}

SelectedGame::SelectedGame(HallEntry game)
    : HallEntry(std::move(game))
{
    if (!icon.empty())
        bgUrl = icon;
    else if (id > 0)
        bgFile = fmt::format("hall/bg/{}.png", id);
}

} // namespace gamehall
