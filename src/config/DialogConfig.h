// The hall's dialogs. Entries with the same module path are one dialog. A game module adds its own in a
// namespace inside this one.
#pragma once

#include "Rivulon/ui/dialog/DialogEntry.h"

namespace gamehall {

// Each is defined beside its dialog.
struct BankruptDialogData;
struct NoticeDialogData;
struct PhoneInputData;
struct RedPacketAccountData;
struct TVActionDialogData;
struct TVDialogData;
struct TVLoadingDialogData;
struct UpdateDialogData;
struct VoiceConnectionData;

} // namespace gamehall

namespace gamehall::DialogConfig {

inline constexpr DialogEntry<TVLoadingDialogData> TVLoadingDialog{"hall/common/dialog/TVLoadingDialog"};
inline constexpr auto TVOpenSocketDialog = TVLoadingDialog;
inline constexpr DialogEntry<TVLoadingDialogData> RunningTukDialog{"hall/common/dialog/RunningTukDialog"};
inline constexpr DialogEntry<TVDialogData> TVDialog{"hall/common/dialog/TVDialog"};
inline constexpr DialogEntry<TVActionDialogData> TVActionDialog{"hall/common/dialog/TVActionDialog"};
/// A message dialog of its own, so that the socket can close it without closing another message.
inline constexpr DialogEntry<TVDialogData> ChcktNetworkTipsDialog{"hall/login/ChcktNetworkTipsDialog"};
inline constexpr DialogEntry<BankruptDialogData> BankruptDialog{"hall/bankrupt/BankruptDialog"};
inline constexpr DialogEntry<UpdateDialogData> UpdateDialog{"hall/update/UpdateDialog"};
inline constexpr DialogEntry<NoticeDialogData> NoticeDialog{"hall/notice/NoticeDialog"};
inline constexpr DialogEntry<VoiceConnectionData> VoiceConnectionDialog{"hall/voice/VoiceConnectDialog"};
inline constexpr DialogEntry<PhoneInputData> PhoneInputDialog{"hall/exchange/PhoneInputDialog"};
inline constexpr DialogEntry<RedPacketAccountData> RedPacketAccountDialog{
    "hall/redPacket/dialog/RedPacketAccountDialog"};
inline constexpr DialogEntry<> FeedBackDialog{"hall/help/feedback/FeedBackDialog"};

} // namespace gamehall::DialogConfig
