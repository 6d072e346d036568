#include "VeskEngine/util/StringLib.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

TEST(StringLib, TrimsSplitsAndEncodes)
{
    EXPECT_EQ(trim("  a b \r\n"), "a b");
    EXPECT_EQ(trim("\fa\f"), "\fa\f");
    EXPECT_EQ(trim(" \t"), "");
    EXPECT_EQ(split("::a::::b", "::"), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(split("ab", ""), std::vector<std::string>{"ab"});
    EXPECT_EQ(urlencode("a b\n_~.-é"), "a+b%0D%0A%5F%7E.-%C3%A9");
}

TEST(StringLib, KnowsAMobileNumber)
{
    const std::pair<std::string_view, bool> cases[] = {{" 13012345678\n", true}, {"18012345678", true},
        {"12012345678", false}, {"23012345678", false}, {"1301234567", false}, {"130123456789", false},
        {"1301234567x", false}};
    for (const auto& [text, isNumber] : cases)
        EXPECT_EQ(isPoneNum(text), isNumber) << text;
}

TEST(StringLib, CountsAndCutsByCharacters)
{
    EXPECT_EQ(utf8len(""), 0);
    EXPECT_EQ(utf8len("aé德😀"), 4);
    EXPECT_EQ(utf8len("\x80\x80\xFF?"), 3);
    const std::pair<int, std::string_view> cuts[] = {{INT32_MIN, "a"}, {0, "a"}, {2, "aé"}, {10, "aé德"}};
    for (const auto& [count, start] : cuts)
        EXPECT_EQ(utf8SubStr("aé德", count), start) << count;
}

} // namespace
} // namespace gamehall
