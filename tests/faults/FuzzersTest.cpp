#include "faults/Campaign.h"
#include "fuzz/Fuzz.h"
#include "platform/storage/FileIo.h"

#include <filesystem>

namespace gamehall {
namespace {

TEST(Fuzzers, TheClientOutlastsAHostileServer)
{
    Campaign campaign(2);
    for (int input = 0; input < campaign.size; ++input)
        EXPECT_NO_THROW(fuzz::attackClient(campaign.bytes(800))) << "input " << input;
}

// Inputs that once brought the client down, each named for what it led to.
TEST(Fuzzers, TheClientOutlastsTheInputsThatOnceBroughtItDown)
{
    const std::filesystem::path folder = platform::executableFolder() / "test-data/fuzz-client";
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::optional<std::string> bytes = platform::readFile(entry.path());
        ASSERT_TRUE(bytes) << entry.path();
        EXPECT_NO_THROW(fuzz::attackClient(*bytes)) << entry.path().filename();
        ++played;
    }
    EXPECT_GT(played, 0);
}

TEST(Fuzzers, TheServerOutlastsHostileClients)
{
    Campaign campaign(5);
    for (int input = 0; input < campaign.size; ++input)
        EXPECT_NO_THROW(fuzz::attackServer(campaign.bytes(2000))) << "input " << input;
}

TEST(Fuzzers, APictureDecodesAsItDoesWholeHoweverItIsSpoilt)
{
    Campaign campaign(20);
    for (int input = 0; input < campaign.size; ++input)
        EXPECT_NO_THROW(fuzz::attackPictures(campaign.bytes(32))) << "input " << input;
}

} // namespace
} // namespace gamehall
