#include "server/poker/Hand.h"

#include "server/poker/ComputerPlayer.h"
#include "support/Cards.h"

#include <numeric>

#include <gmock/gmock.h>

namespace gamehall::server {
namespace {

using test::cards;
using testing::ElementsAre;

std::vector<Hand::Entrant> entrants(const std::vector<int64_t>& stacks)
{
    std::vector<Hand::Entrant> list;
    for (const int64_t chips : stacks)
        list.push_back({static_cast<int>(list.size()), chips});
    return list;
}

/// Seats 0, 1 ... with the last one on the button and blinds of 5 and 10.
Hand deal(const std::vector<int64_t>& stacks, const std::vector<Card>& deck = fullDeck())
{
    return Hand(entrants(stacks), static_cast<int>(stacks.size()) - 1, 5, deck);
}

/// Plays the hand to its end and returns every seat's chips.
std::vector<int64_t> playOut(Hand& hand, const std::function<Decision()>& choose)
{
    for (;; hand.dealNextStreet()) {
        while (hand.turn()) {
            const Decision decision = choose();
            hand.act(decision.action, decision.raiseTo);
        }
        hand.closeRound();
        if (hand.isOver())
            break;
    }
    std::vector<int64_t> chips(hand.players().size());
    for (const Hand::Player& player : hand.players())
        chips[player.seat] = player.chips;
    for (const Hand::Award& award : hand.awards()) {
        for (const Hand::Share& share : award.shares)
            chips[share.seat] += share.amount;
    }
    return chips;
}

std::array<int64_t, 4> turnOf(const Hand& hand)
{
    const Hand::Turn turn = hand.turn().value();
    return {turn.seat, turn.toCall, turn.minRaise, turn.maxRaise};
}

TEST(HandRank, EachHandBeatsTheOneBefore)
{
    const std::pair<std::string_view, HandType> rising[] = {
        {"As Kd 9c 7h 4s 3d 2c", HandType::HighCard},
        {"As Kd 9c 7h 5s 3d 2c", HandType::HighCard},
        {"2s 2d Ac Kh 9s 7d 4c", HandType::OnePair},
        {"Ks Kd 9c 9h 3s 3d 2c", HandType::TwoPairs},
        {"Ks Kd 9c 9h 3s 3d 4c", HandType::TwoPairs},
        {"2s 2d 2c Kh 9s 7d 4c", HandType::ThreeOfAKind},
        {"As 2d 3c 4h 5s Kd Qc", HandType::Straight},
        {"As 2d 3c 4h 5s 6d 6c", HandType::Straight},
        {"2h 3h 4h 5h 7h 6d Ac", HandType::Flush},
        {"3s 3d 3c As Ad Kd Kc", HandType::FullHouse},
        {"4s 4d 4c 2s 2d 2c Ac", HandType::FullHouse},
        {"2s 2d 2c 2h Ks Kd Qc", HandType::FourOfAKind},
        {"2s 2d 2c 2h Ks Kd Ac", HandType::FourOfAKind},
        {"Ah 2h 3h 4h 5h 6d Kh", HandType::StraightFlush},
        {"Ts Js Qs Ks As 9s 2d", HandType::RoyalFlush},
    };
    HandRank previous;
    for (auto [text, type] : rising) {
        const auto seven = cards(text);
        const BestHand best = bestHand({seven[0], seven[1]}, std::span(seven).subspan(2));
        EXPECT_EQ(best.rank.type, type) << text;
        EXPECT_GT(best.rank, previous) << text;
        EXPECT_EQ(rankHand(best.cards), best.rank) << text;
        previous = best.rank;
    }
}

TEST(Hand, HeadsUpTheButtonActsFirstOnlyBeforeTheFlop)
{
    Hand hand = deal({100, 100});
    EXPECT_THAT(turnOf(hand), ElementsAre(1, 5, 20, 100));
    hand.act(Action::Call);
    EXPECT_THAT(turnOf(hand), ElementsAre(0, 0, 20, 100)) << "the big blind's option";
    hand.act(Action::Check);
    ASSERT_FALSE(hand.turn());
    hand.closeRound();
    hand.dealNextStreet();
    EXPECT_THAT(turnOf(hand), ElementsAre(0, 0, 10, 90));
}

TEST(Hand, AShortAllInDoesNotReopenTheBetting)
{
    Hand hand = deal({55, 500, 1000});
    EXPECT_THAT(turnOf(hand), ElementsAre(2, 10, 20, 500)) << "no more than the deepest opponent has";
    hand.act(Action::Raise, 40);
    EXPECT_EQ(hand.act(Action::Raise, 9999).paid, 50);
    EXPECT_THAT(turnOf(hand), ElementsAre(1, 45, 85, 500));
    hand.act(Action::Call);
    EXPECT_THAT(turnOf(hand), ElementsAre(2, 15, 55, 55));
    EXPECT_EQ(hand.act(Action::Raise, 300).action, Action::Call);
    EXPECT_FALSE(hand.turn());
}

TEST(Hand, PaysSidePotsAndSplits)
{
    constexpr Decision allIn{Action::Raise, 9999}, call{Action::Call}, fold{Action::Fold};
    const struct {
        std::string_view name;
        std::vector<int64_t> stacks;
        std::string_view deck;
        std::vector<Decision> moves;
        std::vector<int64_t> chips;
    } cases[] = {
        {"each stack wins what it covers", {50, 100, 200, 200}, "As Ad Ks Kd Qs Qd Js Jd 2c 7h 9c 3h 4d",
            {allIn, call, call, call}, {200, 150, 200, 0}},
        {"the deepest takes all", {50, 100, 200}, "Qs Qd Ks Kd As Ad 2c 7h 9c 3h 4d", {allIn, call, call},
            {0, 0, 350}},
        {"the odd chip goes to the button's left", {100, 100, 100}, "2c 2d 3c 3d 4c 4d Ts Js Qs Ks As",
            {call, fold}, {95, 103, 102}},
        {"a split main pot beside a side pot", {40, 100, 100}, "As Kd Ah Kc Qs Qd Ad 7h 9c 3h 4d",
            {allIn, call, call}, {60, 180, 0}},
        {"an uncalled bet comes back", {30, 500, 500}, "As Ad 2c 3d Ks Kd 4c 7h 9c Jh Qd",
            {allIn, call, fold}, {70, 490, 470}},
        {"a blind that is all-in for less", {100, 3}, "Ks Kd As Ad 4c 7h 9c Jh Qd", {}, {97, 6}},
        {"everybody folds", {100, 100, 100}, "As Ad 2c 3d Ks Kd 4c 7h 9c Jh Qd", {fold, fold},
            {95, 105, 100}},
    };
    for (const auto& each : cases) {
        Hand hand = deal(each.stacks, cards(each.deck));
        size_t next = 0;
        EXPECT_EQ(
            playOut(hand, [&] { return next < each.moves.size() ? each.moves[next++] : call; }), each.chips)
            << each.name;
    }
}

TEST(Hand, WhatNobodyCalledGoesBackWhenTheRoundEnds)
{
    const auto amounts = [](const Hand& hand) {
        std::vector<int64_t> pots;
        for (const Hand::Pot& pot : hand.pots())
            pots.push_back(pot.amount);
        return pots;
    };

    // Everybody folds to a raise: the winner takes only the blinds, in one pot.
    Hand folds = deal({100, 100, 100});
    folds.act(Action::Raise, 60);
    folds.act(Action::Fold);
    folds.act(Action::Fold);
    auto back = folds.closeRound();
    ASSERT_TRUE(back);
    EXPECT_EQ(std::pair(back->seat, back->amount), std::pair(2, int64_t{50}));
    EXPECT_EQ(folds.player(2).chips, 90);
    EXPECT_THAT(amounts(folds), ElementsAre(25));
    ASSERT_EQ(folds.awards().size(), 1u);
    EXPECT_EQ(folds.awards()[0].shares[0].amount, 25);

    // A big blind that nobody could match would otherwise be a sixth pot.
    Hand six = deal({3, 1000, 2, 4, 6, 8}, cards("2c 3d 4c 5d 2d 3c 4d 5c 2h 3h As Ad Ks Kd Qs Qd Jh"));
    while (six.turn())
        six.act(Action::Raise, 9999);
    back = six.closeRound();
    ASSERT_TRUE(back);
    EXPECT_EQ(std::pair(back->seat, back->amount), std::pair(1, int64_t{2}));
    EXPECT_EQ(six.player(1).chips, 992);
    EXPECT_THAT(amounts(six), ElementsAre(12, 5, 4, 6, 4));

    // A call that matched the bet leaves nothing to give back, in this round or the next.
    Hand called = deal({100, 100});
    called.act(Action::Call);
    called.act(Action::Check);
    EXPECT_FALSE(called.closeRound());
    called.dealNextStreet();
    EXPECT_FALSE(called.closeRound()) << "a round of checks";

    // A raise left behind by a player who then left stays in the pot.
    Hand left = deal({100, 100, 100});
    left.act(Action::Raise, 60);
    left.forfeit(2);
    left.act(Action::Fold);
    EXPECT_FALSE(left.closeRound());
    EXPECT_THAT(amounts(left), ElementsAre(75));
}

TEST(Hand, NoChipIsMadeOrLost)
{
    Random random(1);
    for (int round = 0; round < 4000; ++round) {
        std::vector<int64_t> stacks(between(random, 2, 6));
        std::ranges::generate(stacks, [&] { return between(random, 1, between(random, 0, 1) ? 30 : 400); });
        Hand hand = deal(stacks, shuffledDeck(random));
        const auto chips = playOut(hand, [&] {
            const Hand::Player& other = hand.players()[between(random, 0, std::ssize(stacks) - 1)];
            // Now and then somebody leaves out of turn, but never so that this turn is void.
            if (between(random, 0, 30) == 0 && other.chips == 0 && hand.contenderCount() > 3) {
                Hand trial = hand;
                if (trial.forfeit(other.seat); trial.turn())
                    hand = trial;
            }
            return Decision{static_cast<Action>(between(random, 1, 4)), between(random, -10, 200)};
        });
        ASSERT_EQ(std::accumulate(chips.begin(), chips.end(), 0L),
            std::accumulate(stacks.begin(), stacks.end(), 0L));
        ASSERT_GE(std::ranges::min(chips), 0);
        ASSERT_LE(hand.pots().size(), 5U) << "the client has five pot stacks";
    }
}

TEST(ComputerPlayer, BacksTheNutsAndGivesUpRubbish)
{
    Random random(1);
    const auto board = cards("Qs Js Ts 8d 8c");
    Situation situation{
        .board = board, .turn = {0, 400, 800, 2000}, .pot = 800, .currentBet = 400, .bigBlind = 20};
    for (const Personality& personality : personalities()) {
        situation.hole = {cards("As")[0], cards("Ks")[0]};
        EXPECT_NE(decide(personality, situation, random).action, Action::Fold) << personality.nick;
        situation.hole = {cards("2d")[0], cards("3h")[0]};
        EXPECT_EQ(decide(personality, situation, random).action, Action::Fold) << personality.nick;
    }
}

} // namespace
} // namespace gamehall::server
