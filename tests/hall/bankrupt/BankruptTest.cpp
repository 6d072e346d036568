#include "hall/bankrupt/BankruptDialogCtr.h"
#include "hall/common/event/Event.h"
#include "hall/global/GlobalManager.h"
#include "hall/socket/HallSocketCMD.h"
#include "support/HallSceneFixture.h"

#include <algorithm>

namespace gamehall {
namespace {

using namespace HallSocketCMD;

class Bankrupt : public HallSceneFixture {
protected:
    static constexpr int kLine = 200;
    static constexpr int kMaxCount = 2;

    Bankrupt() { enterHall(Json::array(), kLine - 1); }

    void receive(const wire::PacketWriter& packet)
    {
        peer.send(packet);
        settle();
    }
    void configure(int line = kLine)
    {
        wire::PacketWriter packet(RESPONSE_BANKRUPT_CONFIG.id());
        receive(packet.writeInt(0).writeInt64(line).writeInt(kMaxCount).writeInt64(0).writeInt(0));
    }
    void count(int number, int leftTime)
    {
        receive(wire::PacketWriter(RESPONSE_BANKRUPT_COUNT.id()).writeInt(number).writeInt(leftTime));
    }
    void pay(bool paid)
    {
        wire::PacketWriter packet(RESPONSE_BANKRUPT_MONEY.id());
        receive(packet.writeInt(paid).writeInt64(2500).writeInt64(2699).writeInt(paid ? 0 : 3));
    }
    void check()
    {
        inApp([] { events().dispatch(g_Event->kBankruptCheck); });
    }
    ptrdiff_t sentCount(const RequestId<BankruptRequest>& cmd)
    {
        return std::ranges::count(sent(), cmd.id(), &wire::Packet::command);
    }
};

TEST_F(Bankrupt, OnlyAUserBelowTheLineWithAClaimLeftGetsTheDialog)
{
    check();
    EXPECT_EQ(sentCount(SEND_BANKRUPT_CONFIG), 1);
    configure();
    configure(0);
    check();
    EXPECT_EQ(sentCount(SEND_BANKRUPT_COUNT), 1);

    const std::tuple<int, int, bool> cases[] = {
        {kLine, 1, false}, {0, 0, false}, {0, kMaxCount + 1, false}, {kLine - 1, kMaxCount, true}};
    for (const auto& [coins, number, offered] : cases) {
        g_UserInfo->setMoney(coins);
        count(number, 0);
        EXPECT_EQ(dialog() == "BankruptDialog", offered) << coins << " " << number;
    }
}

TEST_F(Bankrupt, TheButtonLeadsToTheStoreUntilTheCountdownEnds)
{
    configure();
    count(1, 3700);
    advance(1100);
    EXPECT_TRUE(shows("01:40") && shows("Buy now"));
    pressSlowly({kEnterKey});
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(shows("Store"));

    count(1, 2);
    advance(3100);
    EXPECT_TRUE(shows("00:00") && shows("Buy now"));
    advance(1000);
    EXPECT_TRUE(shows("Claim") && !shows("00:00"));
}

TEST_F(Bankrupt, TheCountdownKeepsTimeThroughASlowFrame)
{
    configure();
    count(1, 90);
    slowFrame(2500);
    EXPECT_TRUE(shows("01:29"));
    advance(1000);
    EXPECT_TRUE(shows("01:28"));
}

TEST_F(Bankrupt, ADialogClosedEarlyComesBackWhenTheWaitIsOver)
{
    int closed = 0;
    events().registerListener(g_Event->kBankruptDialogClosed, g_TVSocket.get(), [&] { ++closed; });
    configure();
    count(1, 5);
    press(kBackKey);
    EXPECT_EQ(closed, 1);
    advance(4900);
    EXPECT_EQ(sentCount(SEND_BANKRUPT_COUNT), 0);
    advance(200);
    EXPECT_EQ(sentCount(SEND_BANKRUPT_COUNT), 1);
}

TEST_F(Bankrupt, ClaimsAreThrottledAndARefusalKeepsTheDialog)
{
    configure();
    count(kMaxCount, 0);
    pressSlowly({kEnterKey, kEnterKey});
    EXPECT_EQ(sentCount(SEND_BANKRUPT_MONEY), 1);
    EXPECT_TRUE(shows("receiving..."));
    pay(false);
    EXPECT_EQ(dialog(), "BankruptDialog");
    EXPECT_EQ(g_UserInfo->money, kLine - 1);

    pay(true);
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(shows("2,699"));
    EXPECT_FALSE(g_GlobalManager->hasHelpCount());
}

TEST_F(Bankrupt, ADialogThatWentWithItsSceneDoesNotBlockTheNext)
{
    configure();
    count(1, 0);
    inApp([] { g_Director->replaceScene(Scenes::HallScene); });
    ASSERT_EQ(dialog(), "");
    count(1, 0);
    EXPECT_EQ(dialog(), "BankruptDialog");
}

} // namespace
} // namespace gamehall
