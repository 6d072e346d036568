#pragma once

#include "server/poker/Cards.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gamehall::server {

enum class Action : int8_t { Fold = 1, Check, Call, Raise };

/// The values are the room statuses of the protocol.
enum class Street { PreFlop = 1, Flop, Turn, River };

/// The rules of one hand of no-limit hold'em, from the blinds to the division of the pots. It knows nothing
/// of time or messages: the table calls act() while there is a turn(), then closeRound(), then
/// dealNextStreet() until isOver(), and at last awards().
class Hand {
public:
    struct Entrant {
        int seat = 0;
        int64_t chips = 0;
    };
    struct Player {
        int seat = 0;
        int64_t chips = 0;
        HoleCards hole{};
        int64_t roundBet = 0;
        /// What the finished betting rounds took into the pots.
        int64_t inPots = 0;
        bool folded = false;
        /// The bet to match just after the player's last action in this round.
        std::optional<int64_t> actedAt;
    };
    struct Turn {
        int seat = 0;
        /// What a call adds.
        int64_t toCall = 0;
        /// Totals for the round. Where no raise is open, both are the total of a call.
        int64_t minRaise = 0;
        int64_t maxRaise = 0;
    };
    struct Move {
        int seat = 0;
        Action action = Action::Fold;
        int64_t paid = 0;
    };
    struct Pot {
        int64_t amount = 0;
        /// Clockwise from the button.
        std::vector<int> contenders;
    };
    struct Share {
        int seat = 0;
        int64_t amount = 0;
    };
    struct Award {
        int pot = 0;
        std::vector<Share> shares;
    };

    /// Posts the blinds and deals. Two or more entrants with chips, one of them on the button. From the front
    /// of the deck each gets two cards, clockwise from the button; the next five are the board.
    Hand(std::vector<Entrant> entrants, int button, int64_t smallBlind, const std::vector<Card>& deck);

    int button() const { return m_players.back().seat; }
    const Player& smallBlindPlayer() const;
    const Player& bigBlindPlayer() const;
    int64_t bigBlind() const { return m_bigBlind; }
    /// Clockwise from the button, which comes last.
    const std::vector<Player>& players() const { return m_players; }
    const Player& player(int seat) const;
    int contenderCount() const;
    Street street() const { return m_street; }
    std::span<const Card> board() const;
    int64_t currentBet() const { return m_currentBet; }
    /// The pots and the bets of the running round together.
    int64_t chipsAtStake() const;

    /// Nothing once the betting round is complete.
    std::optional<Turn> turn() const;
    /// Plays the nearest legal move for the player in turn. A raise is clamped to its limits, a check that
    /// faces a bet folds, and a call of nothing checks.
    Move act(Action action, int64_t raiseTo = 0);
    /// Folds out of turn, for a player who leaves.
    void forfeit(int seat);
    /// Takes chips out of play, for a tip. The player must keep some.
    void withdraw(int seat, int64_t amount);

    /// Moves the bets into the pots, and gives the part of a bet that nobody called back to its owner, as the
    /// result says.
    std::optional<Share> closeRound();
    bool isOver() const { return contenderCount() < 2 || m_street == Street::River; }
    void dealNextStreet();

    /// Whether a betting round has been closed.
    bool hasPots() const;
    /// The main pot first.
    std::vector<Pot> pots() const;
    /// Who gets what, the main pot last. Odd chips go to the winners nearest the button's left.
    std::vector<Award> awards() const;

private:
    size_t indexOf(int seat) const;
    size_t smallBlindIndex() const;
    int64_t deepestOpponentOf(const Player& player) const;
    bool mustAct(const Player& player) const;
    static int64_t betUpTo(Player& player, int64_t total);

    std::vector<Player> m_players;
    std::array<Card, 5> m_board{};
    Street m_street = Street::PreFlop;
    int64_t m_bigBlind = 0;
    int64_t m_currentBet = 0;
    int64_t m_lastFullRaise = 0;
    /// Where the search for the next player to act begins.
    size_t m_next = 0;
};

} // namespace gamehall::server
