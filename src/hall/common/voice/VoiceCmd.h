// The vocabulary that the hall and its games share with the host's voice assistant.
#pragma once

#include "VeskEngine/core/EventId.h"
#include "wire/Json.h"

#include <string_view>

namespace gamehall::VoiceCmd {

/// The states of a game that the assistant is told about.
enum Command {
    EnterRobTurn = 1,
    LeaveRobTurn = 2,
    EnterUserTurn = 3,
    LeaveUserTurn = 4,
    GameFinish = 5,
    SwitchGame = 6,
};

/// In the landlord game: the landlord, and the players before and after him.
enum class PlayerPostion { Load = 1, BeforeLoad = 2, AfterLoad = 3 };

namespace CardAction {
inline constexpr std::string_view CHOSE = "CHOSE";
inline constexpr std::string_view OUT = "OUT";
} // namespace CardAction

/// Carries {UIEvent, downUrl}.
inline constexpr EventId<Json> GameVoiceHandleUIEvent{"GameVoiceHandleUIEvent_"};
/// Carries {eventType, coins}.
inline constexpr EventId<Json> GameVoiceHandleVoiceEvent{"GameVoiceHandleVoiceEvent_"};
/// Carries {padEvent}.
inline constexpr EventId<Json> GameVoiceHandlePadEvent{"GameVoiceHandlePadEvent_"};

// Values of "UIEvent".
inline constexpr std::string_view UI_TIP = "UI_TIP";
inline constexpr std::string_view UI_WARNING = "UI_WARNING";
inline constexpr std::string_view UI_RECORD_START = "UI_RECORD_START";
inline constexpr std::string_view UI_RECORD_END = "UI_RECORD_END";
inline constexpr std::string_view UI_RECORD_VOLUME = "UI_RECORD_VOLUME";
inline constexpr std::string_view UI_RECOGNIZE_DONE = "UI_RECOGNIZE_DONE";
inline constexpr std::string_view UI_CONNECT_CHANGE = "UI_CONNECT_CHANGE";
inline constexpr std::string_view UI_QRCODE_GEN = "UI_QRCODE_GEN";

// Values of "eventType" in the landlord game.
inline constexpr std::string_view CARD = "CARD";
inline constexpr std::string_view CHOSE = "CHOSE";
inline constexpr std::string_view FIRE = "FIRE";
inline constexpr std::string_view TIP = "TIP";
inline constexpr std::string_view PASS = "PASS";
inline constexpr std::string_view OBV = "OBV";
inline constexpr std::string_view Rob = "Rob";
inline constexpr std::string_view NoRob = "NoRob";
inline constexpr std::string_view RESET = "RESET";
inline constexpr std::string_view HINT = "HINT";
inline constexpr std::string_view READY = "READY";
inline constexpr std::string_view TABLE = "TABLE";
inline constexpr std::string_view DOUBLE = "DOUBLE";
inline constexpr std::string_view NODOUBLE = "NODOUBLE";
inline constexpr std::string_view CHANGEBETTERCARD = "CHANGEBETTERCARD";

// Values of "eventType" in poker; RAISE has its amount in "coins".
inline constexpr std::string_view CALL = "CALL";
inline constexpr std::string_view FOLD = "FOLD";
inline constexpr std::string_view CHECK = "CHECK";
inline constexpr std::string_view RAISE = "RAISE";
inline constexpr std::string_view ALLIN = "ALLIN";

// Values of "padEvent".
inline constexpr std::string_view DPAD_UP = "DPAD_UP";
inline constexpr std::string_view DPAD_DOWN = "DPAD_DOWN";
inline constexpr std::string_view DPAD_LEFT = "DPAD_LEFT";
inline constexpr std::string_view DPAD_RIGHT = "DPAD_RIGHT";
inline constexpr std::string_view DPAD_CENTER = "DPAD_CENTER";
inline constexpr std::string_view DPAD_BACK = "DPAD_BACK";
inline constexpr std::string_view DPAD_VOLUP = "DPAD_VOLUP";
inline constexpr std::string_view DPAD_VOLDOWN = "DPAD_VOLDOWN";

} // namespace gamehall::VoiceCmd
