#pragma once

#include "wire/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// An entry of the server's hall configuration: a toolbar item, a line of its drop-down, or a game.
struct HallEntry {
    /// A game or function id of ModleConfig.
    int id = 0;
    std::string title;
    int sort = 0;
    bool display = false;
    bool enabled = false;
    /// A toolbar item's drop-down, in the server's order.
    std::vector<HallEntry> lists;
    /// Picture files of the normal and the highlighted look.
    std::string bg;
    std::string light;
    /// Addresses of a game's pictures; `icon` is its background.
    std::string icon;
    std::string small_icon;
    std::string big_icon;
};

struct HallConfig {
    std::vector<HallEntry> toolbar;
    std::vector<HallEntry> appgames;
    /// False when the server left a list out, which an empty list does not tell.
    bool hasBothLists = true;
};

/// Reads the member "hallinfo" of the server's reply. Both lists come out ordered by `sort`.
HallConfig readHallConfig(const Json& hallinfo);

/// The game whose picture is the background of the hall's screens: a download or, failing that, a file.
struct SelectedGame : HallEntry {
    explicit SelectedGame(HallEntry game);

    std::optional<std::string> bgUrl;
    std::optional<std::string> bgFile;
};

/// The state that the hall's screens share. Each getter gives null until its setter was called.
class HallData {
public:
    const HallConfig* getHallConfigInfo() const { return mHallConfigInfo ? &*mHallConfigInfo : nullptr; }
    void setHallConfigInfo(HallConfig config) { mHallConfigInfo = std::move(config); }

    const SelectedGame* getSelectedGameInfo() const
    {
        return mSelectedGameInfo ? &*mSelectedGameInfo : nullptr;
    }
    void setSelectedGameInfo(SelectedGame game) { mSelectedGameInfo = std::move(game); }

private:
    std::optional<HallConfig> mHallConfigInfo;
    std::optional<SelectedGame> mSelectedGameInfo;
};

} // namespace gamehall
