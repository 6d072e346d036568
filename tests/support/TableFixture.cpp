#include "support/TableFixture.h"

#include "games/texas/room/config/RoomConfig.h"
#include "hall/gameData/UserInfo.h"
#include "support/Cards.h"
#include "wire/ParseNumber.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr Rect kFoldButton{890, 640, 177, 80};
/// The lower line of a seat's name plate, from the seat's position.
constexpr Rect kChipsLine{-19, 105, 137, 20};
constexpr int kSeatsSettleMs = 900;
/// The chips of the last pot have landed by then, and the next hand has not begun.
constexpr int kPayoutMs = 1500;

} // namespace

std::function<std::vector<server::Card>(const server::Table&)> TableFixture::stacked(Deal deal)
{
    return [deal](const server::Table& table) {
        const std::vector<server::Card> others = test::cards(deal.others);
        auto next = others.begin();
        std::map<int, std::vector<server::Card>> holes;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const auto player = std::ranges::find(table.members(), seat, &server::Table::Member::seat);
            if (player == table.members().end())
                continue;
            if (player->account->mid == g_UserInfo->getMid()) {
                holes[seat] = test::cards(deal.own);
            } else {
                holes[seat] = {next[0], next[1]};
                next += 2;
            }
        }
        std::vector<server::Card> deck;
        for (int step = 1; step <= kSeatCount; ++step)
            std::ranges::copy(holes[(table.button() + step) % kSeatCount], std::back_inserter(deck));
        std::ranges::copy(test::cards(deal.board), std::back_inserter(deck));
        return deck;
    };
}

void TableFixture::sitDown(Setup setup)
{
    startInHall(std::move(setup));
    press({"enter"});
    waitUntilSeated();
}

void TableFixture::waitUntilSeated()
{
    ASSERT_TRUE(driver().until(5000, [this] { return scene() == "TexasRoomScene" && dialog().empty(); }));
    driver().wait(kSeatsSettleMs);
}

const server::Table& TableFixture::dealer()
{
    const server::Table* table = practiceServer().hall().tableOf(g_UserInfo->getMid());
    if (!table)
        throw std::logic_error("the guest is at no table");
    return *table;
}

const server::Table::Member& TableFixture::guest()
{
    return *dealer().findMember(g_UserInfo->getMid());
}

bool TableFixture::showsPanel(const Screen& screen)
{
    return std::ranges::any_of(screen, [](const Driver::ScreenText& each) {
        return each.text == "Fold" && kFoldButton.contains({each.x, each.y});
    });
}

bool TableFixture::isAskedToAct()
{
    // The dealer first, as reading the screen in every frame is slow.
    const auto turn = dealer().openTurn();
    return turn && turn->seat == guest().seat && isOwnTurn();
}

void TableFixture::waitForTurn()
{
    ASSERT_TRUE(driver().until(kHandMs, [this] { return isAskedToAct(); }));
}

void TableFixture::fold()
{
    waitForTurn();
    press({"left", "enter"});
}

void TableFixture::checkOrCall()
{
    raise(0);
}

void TableFixture::raise(int rung)
{
    waitForTurn();
    for (int step = 0; step < rung; ++step)
        press({"up"});
    driver().key("enter");
}

void TableFixture::allIn()
{
    constexpr int kTopRung = 8;
    raise(kTopRung);
}

void TableFixture::finishHand()
{
    const auto isOver = [this, hands = dealer().handsPlayed()] { return dealer().handsPlayed() > hands; };
    while (!isOver()) {
        ASSERT_TRUE(driver().until(kHandMs, [&] { return isOver() || isAskedToAct(); }));
        if (!isOver())
            checkOrCall();
    }
    expectTheDealersChips();
}

void TableFixture::expectTheDealersChips()
{
    driver().wait(kPayoutMs);
    EXPECT_EQ(chipsShown(driver().texts(), guest().seat), dealersChips())
        << "hand " << dealer().handsPlayed();
}

void TableFixture::focusStatusBar(int icon)
{
    press({"right"});
    driver().wait(1000);
    press({"up"});
    driver().wait(200);
    for (int step = 0; step < icon; ++step)
        press({"right"});
}

std::map<int, int64_t> TableFixture::chipsShown(const Screen& screen, int ownSeat)
{
    std::map<int, int64_t> chips;
    for (int place = 0; place < kSeatCount; ++place) {
        const Point seat = place == 0 ? RoomConfig::mySeatPos : RoomConfig::playerView.at(place).pos;
        for (auto [text, x, y] : screen) {
            std::erase(text, ',');
            const auto amount = parseNumber<int64_t>(text);
            if (amount && kChipsLine.contains(Point{x, y} - seat))
                chips[(ownSeat + place) % kSeatCount] = *amount;
        }
    }
    return chips;
}

std::map<int, int64_t> TableFixture::dealersChips()
{
    std::map<int, int64_t> chips;
    for (const server::Table::Member& member : dealer().members()) {
        if (member.seat != kNoSeat)
            chips[member.seat] = member.chips;
    }
    return chips;
}

} // namespace gamehall
