#include "support/PlayerFixture.h"

#include "hall/gameData/DataManager.h"

namespace gamehall {

void PlayerFixture::launch(Setup setup)
{
    const auto prepareServer = [coins = setup.coins, deck = setup.stackDeck](server::Hall::Options& rules) {
        rules.startingCoins = coins;
        rules.stackDeck = deck;
    };
    start(setup.options, {.prepare = setup.prepare, .prepareServer = prepareServer});
    m_launched = true;
}

void PlayerFixture::startInHall(Setup setup)
{
    launch(std::move(setup));
    // The subsidy's configuration is the last thing that the hall asks for.
    ASSERT_TRUE(driver().until(5000, [] { return g_DataManager && g_DataManager->getBankruptData(); }));
}

void PlayerFixture::TearDown()
{
    if (!m_launched)
        return;
    const Driver::Stats stats = driver().stats();
    EXPECT_EQ(stats.errors, 0);
    EXPECT_EQ(stats.missingAssets, 0);
}

void PlayerFixture::inApp(const std::function<void()>& step)
{
    driver().application().runEvent(step);
    driver().wait(20);
}

} // namespace gamehall
