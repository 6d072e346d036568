#include "faults/Campaign.h"
#include "fuzz/Fuzz.h"

namespace gamehall {
namespace {

TEST(Fuzzers, TheClientOutlastsAHostileServer)
{
    Campaign campaign(2);
    for (int input = 0; input < campaign.size; ++input)
        EXPECT_NO_THROW(fuzz::attackClient(campaign.bytes(800))) << "input " << input;
}

TEST(Fuzzers, TheServerOutlastsHostileClients)
{
    Campaign campaign(5);
    for (int input = 0; input < campaign.size; ++input)
        EXPECT_NO_THROW(fuzz::attackServer(campaign.bytes(2000))) << "input " << input;
}

} // namespace
} // namespace gamehall
