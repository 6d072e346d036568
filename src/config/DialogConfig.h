// The hall's dialogs. Entries with the same module path are one dialog. A game module adds its own in a
// namespace inside this one.
#pragma once

#include "Rivulon/ui/dialog/DialogEntry.h"

namespace gamehall {

// Each is defined beside its dialog.
struct ActionDialogData;
struct BankruptDialogData;
struct DialogData;
struct LoadingDialogData;
struct NoticeDialogData;
struct RedPacketAccountData;
struct UpdateDialogData;
struct VoiceConnectionData;

} // namespace gamehall

namespace gamehall::DialogConfig {

inline constexpr DialogEntry<LoadingDialogData> TVLoadingDialog{"hall/common/dialog/TVLoadingDialog"};
inline constexpr auto TVOpenSocketDialog = TVLoadingDialog;
inline constexpr DialogEntry<LoadingDialogData> RunningTukDialog{"hall/common/dialog/RunningTukDialog"};
inline constexpr DialogEntry<DialogData> TVDialog{"hall/common/dialog/TVDialog"};
inline constexpr DialogEntry<ActionDialogData> TVActionDialog{"hall/common/dialog/TVActionDialog"};
inline constexpr auto ChcktNetworkTipsDialog = TVDialog;
inline constexpr DialogEntry<BankruptDialogData> BankruptDialog{"hall/bankrupt/BankruptDialog"};
inline constexpr DialogEntry<UpdateDialogData> UpdateDialog{"hall/update/UpdateDialog"};
inline constexpr DialogEntry<NoticeDialogData> NoticeDialog{"hall/notice/NoticeDialog"};
inline constexpr DialogEntry<VoiceConnectionData> VoiceConnectionDialog{"hall/voice/VoiceConnectDialog"};
inline constexpr DialogEntry<> PhoneInputDialog{"hall/exchange/PhoneInputDialog"};
inline constexpr DialogEntry<RedPacketAccountData> RedPacketAccountDialog{
    "hall/redPacket/dialog/RedPacketAccountDialog"};
inline constexpr DialogEntry<> FeedBackDialog{"hall/help/feedback/FeedBackDialog"};

} // namespace gamehall::DialogConfig
