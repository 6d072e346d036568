#include "config/KeysConfig.h"

namespace gamehall {

KeysMap hallKeysMap()
{
    using namespace HallKeys;
    return {
        {kGameButton1, {.right = kGameButton4}},
        {kGameButton2, {.top = kGameButton1, .bottom = kGameButton3}},
        {kGameButton3, {.top = kGameButton2, .bottom = kGameButton1}},
        {kGameButton4, {.left = kGameButton1}},
        {kLoginButton, {}},
        {kWelcomePicture, {}},

        {kUserHead, {.right = kUserNick}},
        {kUserNick, {.left = kUserHead, .right = kUserDice, .bottom = kUserSex}},
        {kUserDice, {.left = kUserNick, .bottom = kUserSave}},
        {kUserSex, {.left = kUserHead, .right = kUserSave, .top = kUserNick, .bottom = kUserCoins}},
        {kUserCoins, {.left = kUserHead, .right = kUserSave, .top = kUserSex, .bottom = kUserNick}},
        {kUserSave, {.left = kUserSex, .top = kUserDice}},

        {kQuickStart, {.right = kLobby}},
        {kLobby, {.left = kQuickStart}},
        {kFrontPageSpare, {.left = kLobby, .right = kLobby}},

        {kActionDialogSecond, {.left = kActionDialogFirst, .right = kActionDialogFirst}},
        {kActionDialogFirst, {.left = kActionDialogSecond, .right = kActionDialogSecond}},

        {kQuestionnaire, {.left = kMessengerGroup, .right = kOnlineService}},
        {kOnlineService, {.left = kQuestionnaire, .right = kMessengerGroup}},
        {kMessengerGroup, {.left = kOnlineService, .right = kQuestionnaire}},

        {kAboutStatement, {.left = kAboutSpare, .right = kAboutPrivacy}},
        {kAboutPrivacy, {.left = kAboutStatement, .right = kAboutService}},
        {kAboutService, {.left = kAboutPrivacy, .right = kAboutSpare}},
        {kAboutSpare, {.left = kAboutService, .right = kAboutStatement}},

        {kRedeemCode, {.left = kRedeemButton, .right = kRedeemButton}},
        {kRedeemButton, {.left = kRedeemCode, .right = kRedeemCode}},
        {kExchangeRecords, {}},
        {kPhoneNumber, {.bottom = kPhoneConfirm}},
        {kPhoneConfirm, {.top = kPhoneNumber}},

        {kMusicSwitch, {.bottom = kEffectSwitch}},
        {kEffectSwitch, {.top = kMusicSwitch}},

        {kRedPacket1, {.left = kRedPacket4, .right = kRedPacket2}},
        {kRedPacket2, {.left = kRedPacket1, .right = kRedPacket3}},
        {kRedPacket3, {.left = kRedPacket2, .right = kRedPacket4}},
        {kRedPacket4, {.left = kRedPacket3, .right = kRedPacket1}},

        {kStatusBar, {}},
        {kChatPhrases, {}},
        {kFeedbackPicture, {}},
    };
}

} // namespace gamehall
