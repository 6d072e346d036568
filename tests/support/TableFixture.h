#pragma once

#include "support/PlayerFixture.h"

#include <map>

namespace gamehall {

/// A guest at a poker table of the practice server, who plays with the keys of the remote alone.
class TableFixture : public PlayerFixture {
protected:
    /// Longer than any hand takes.
    static constexpr int kHandMs = 180'000;

    /// Cards as in "As Kd", which every hand is dealt from.
    struct Deal {
        std::string own;
        /// For the other players by rising seat. With the default they fold to any large bet.
        std::string others = "7c 2d 8c 3d 7h 2s 8h 3s 7d 2c";
        std::string board = "Kc Qd 9h 5s 4h";
    };
    static std::function<std::vector<server::Card>(const server::Table&)> stacked(Deal deal);

    /// Launches, takes the quick start and waits until the seats are in their places.
    void sitDown(Setup setup);
    void sitDown() { sitDown(Setup{}); }
    void waitUntilSeated();

    /// The dealer's side of the guest's table, and of the guest.
    const server::Table& dealer();
    const server::Table::Member& guest();

    /// Whether the betting panel is up.
    bool isOwnTurn() { return showsPanel(driver().texts()); }
    /// Whether it is up, and the dealer waits for the guest too.
    bool isAskedToAct();
    void waitForTurn();
    // Each waits for the guest's turn first.
    void fold();
    void checkOrCall();
    /// Takes the button so many steps up the ladder; 1 is the smallest raise.
    void raise(int rung);
    void allIn();
    /// Checks or calls until the hand is paid out, and then expects the dealer's chips at every seat.
    void finishHand();
    /// The end of finishHand(), for a hand that the dealer has just ended.
    void expectTheDealersChips();

    /// Moves the focus from the guest's seat to an icon of the status bar (0 lobby, 1 change of table, 2 hand
    /// chart) on its first use.
    void focusStatusBar(int icon);

    using Screen = std::vector<Driver::ScreenText>;
    static bool showsPanel(const Screen& screen);
    /// Chips by seat id, as the screen of the player on `ownSeat` shows them.
    static std::map<int, int64_t> chipsShown(const Screen& screen, int ownSeat);
    std::map<int, int64_t> dealersChips();
};

} // namespace gamehall
