// The poker module's dialogs. They can be shown once the module is loaded.
#pragma once

#include "config/DialogConfig.h"

#include <memory>

namespace gamehall {

class User;
struct GameOverSettle;
// Each of these is defined beside its dialog.
struct QuickPopData;
struct TexasDialogData;
struct BuyChipsDialogData;

} // namespace gamehall

namespace gamehall::DialogConfig::Texas {

inline constexpr DialogEntry<TVDialogData> TexasRoomDialog{"games/texas/room/subView/TexasRoomDialog"};
inline constexpr DialogEntry<> CardTypeDialog{"games/texas/room/subView/CardTypeDialog"};
inline constexpr DialogEntry<> RoomMenu{"games/texas/room/subView/RoomMenu"};
inline constexpr DialogEntry<> LoadingView{"games/texas/room/subView/LoadingView"};
inline constexpr DialogEntry<> WelcomeDialog{"games/texas/tutorial/WelcomeDialog"};
inline constexpr DialogEntry<QuickPopData> QuickPop{"games/texas/room/subView/QuickPop"};
inline constexpr DialogEntry<BuyChipsDialogData> BuyChips{"games/texas/room/subView/BuyChipsDialog"};
inline constexpr DialogEntry<TexasDialogData> TexasDialog{"games/texas/common/dialog/TexasDialog"};
inline constexpr DialogEntry<std::shared_ptr<User>> PlayerInfoDialog{
    "games/texas/room/subView/PlayerInfoDialog"};
inline constexpr DialogEntry<GameOverSettle> SettleDialog{"games/texas/main/subView/SettleDialog"};

} // namespace gamehall::DialogConfig::Texas
