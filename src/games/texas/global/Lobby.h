// The way back to the poker lobby.
#pragma once

namespace gamehall {

struct GameOverSettle;

/// A lobby scene that can sum up the stay at a table.
class SettleHost {
public:
    virtual ~SettleHost() = default;
    virtual void showSettle(const GameOverSettle& settle) = 0;
};

/// Destroys every scene, opens the hall and asks it for the lobby. The hall may decline, and then says why.
void openTexasLobby();

} // namespace gamehall
