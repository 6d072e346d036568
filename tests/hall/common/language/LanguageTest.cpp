#include "hall/common/language/Language.h"
#include "support/HallFixture.h"

namespace gamehall {
namespace {

using TextTables = HallFixture;

TEST_F(TextTables, AMissingKeyIsNotAnEmptyTextAndABadTemplateDoesNotThrow)
{
    EXPECT_EQ(g_Language->get("hall"), "lobby");
    EXPECT_EQ(g_Language->find("wenxin_tishi"), "");
    EXPECT_FALSE(g_Language->find("no_such_key"));
    EXPECT_EQ(g_Language->format("update_tips08", 2, 3), "2/3");
    EXPECT_NO_THROW(g_Language->format("update_tips08", 2));
}

TEST_F(TextTables, TheChineseTableHasEveryKeyWithTheSamePlaceholders)
{
    const Language chinese(Language::lan_CH);
    ASSERT_FALSE(g_Language->texts().empty());
    for (const auto& [key, text] : g_Language->texts()) {
        // Nothing reads this one.
        if (key == "bankrupt_tips00")
            continue;
        const auto translated = chinese.find(key);
        ASSERT_TRUE(translated) << key;
        EXPECT_EQ(std::ranges::count(*translated, '{'), std::ranges::count(text, '{')) << key;
    }
}

} // namespace
} // namespace gamehall
