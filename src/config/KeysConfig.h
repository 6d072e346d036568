// The hall's key map. An entry has seven digits: 1 for the hall, three for the screen and three for the
// control.
#pragma once

#include "Rivulon/TVHandler/KeysConfig.h"

namespace gamehall {

namespace HallKeys {
enum Entry : int {
    kGameButton1 = 1000001,
    kGameButton2,
    kGameButton3,
    kGameButton4,
    kLoginButton = 1000010,
    kWelcomePicture,

    kUserHead = 1000101,
    kUserNick,
    kUserDice,
    kUserSex,
    kUserCoins,
    kUserSave,

    kQuickStart = 1001000,
    kLobby,
    kFrontPageSpare,

    kActionDialogSecond = 1002000,
    kActionDialogFirst,

    kQuestionnaire = 1004000,
    kOnlineService,
    kMessengerGroup,

    kAboutStatement = 1005000,
    kAboutPrivacy,
    kAboutService,
    kAboutSpare,

    kRedeemCode = 1006000,
    kRedeemButton,
    kExchangeRecords,
    kPhoneNumber,
    kPhoneConfirm,

    kMusicSwitch = 1007001,
    kEffectSwitch,

    kRedPacket1 = 1008000,
    kRedPacket2,
    kRedPacket3,
    kRedPacket4,

    kStatusBar = 1009001,
    kChatPhrases = 1009101,

    kFeedbackPicture = 1010000,
};
} // namespace HallKeys

/// A game module adds its own entries to this and hands the result to g_KeyManager.
KeysMap hallKeysMap();

} // namespace gamehall
