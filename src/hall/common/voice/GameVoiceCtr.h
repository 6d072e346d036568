#pragma once

#include "wire/Json.h"

namespace gamehall {

/// Tells the host's voice assistant the state of a game, so that it knows which spoken commands to accept.
/// The members of `data` go to the host with the command.
class GameVoiceCtr {
public:
    void enterRobTurn(Json data = {}) const;
    void leaveRobTurn(Json data = {}) const;
    void enterUserTurn(Json data = {}) const;
    void leaveUserTurn(Json data = {}) const;
    void gameFinish(Json data = {}) const;
    void switchGame(int gameId) const;

    /// For trying the assistant out: answers the spoken "Rob" with a sample hand. Nothing registers it.
    void onGameVoiceHandleVoiceEvent(const Json& data) const;
};

} // namespace gamehall
