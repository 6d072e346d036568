// The poker module's dialogs. They can be shown once the module is loaded.
#pragma once

#include "config/DialogConfig.h"

namespace gamehall {

struct GameOverSettle;
// Each of these is defined beside its dialog.
struct LoadingViewData;
struct PlayerInfoDialogData;
struct QuickPopData;
struct RoomMenuData;
struct TexasDialogData;
struct TexasRoomDialogData;
struct BuyChipsDialogData;

} // namespace gamehall

namespace gamehall::DialogConfig::Texas {

inline constexpr DialogEntry<TexasRoomDialogData> TexasRoomDialog{"games/texas/room/subView/TexasRoomDialog"};
inline constexpr DialogEntry<> CardTypeDialog{"games/texas/room/subView/CardTypeDialog"};
inline constexpr DialogEntry<RoomMenuData> RoomMenu{"games/texas/room/subView/RoomMenu"};
inline constexpr DialogEntry<LoadingViewData> LoadingView{"games/texas/room/subView/LoadingView"};
inline constexpr DialogEntry<> WelcomeDialog{"games/texas/tutorial/WelcomeDialog"};
inline constexpr DialogEntry<QuickPopData> QuickPop{"games/texas/room/subView/QuickPop"};
inline constexpr DialogEntry<BuyChipsDialogData> BuyChips{"games/texas/room/subView/BuyChipsDialog"};
inline constexpr DialogEntry<TexasDialogData> TexasDialog{"games/texas/common/dialog/TexasDialog"};
inline constexpr DialogEntry<PlayerInfoDialogData> PlayerInfoDialog{
    "games/texas/room/subView/PlayerInfoDialog"};
inline constexpr DialogEntry<GameOverSettle> SettleDialog{"games/texas/main/subView/SettleDialog"};

} // namespace gamehall::DialogConfig::Texas
