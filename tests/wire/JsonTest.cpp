#include "wire/Json.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

TEST(Json, WholeNumbersAreReadFromAnyType)
{
    const std::pair<std::string_view, int64_t> cases[] = {{"2.5", 3}, {"-2.5", -2}, {R"(" 42 ")", 42},
        {R"("9007199254740993")", 9'007'199'254'740'993}, {"1e300", INT64_MAX}, {"0.49999999999999994", 0},
        {"-0.5000000000000001", -1}, {"4503599627370497.0", 4'503'599'627'370'497}, {R"("nan")", 0},
        {R"("4x")", 0}, {"true", 0}, {"[1]", 0}, {"null", 0}};
    for (auto [text, number] : cases)
        EXPECT_EQ(checkint64(*parseJson(text)), number) << text;
}

TEST(Json, HostileInputNeverThrows)
{
    EXPECT_FALSE(parseJson("{\"cut\":"));
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(field(field(Json(7), "a"), "b").is_null());
    EXPECT_EQ(toJsonText("a\xff"), "\"a\xef\xbf\xbd\"");
}

TEST(Json, OnlyBracketsOutsideTextsCountAsNesting)
{
    const auto nested = [](size_t depth, const std::string& inner) {
        return parseJson(std::string(depth, '[') + inner + std::string(depth, ']'));
    };
    EXPECT_TRUE(nested(64, R"("[\"[{")"));
    EXPECT_FALSE(nested(64, "{}"));
    EXPECT_FALSE(nested(64, R"("]\\",[])"));
}

TEST(Json, ALongListOfObjectsIsRead)
{
    constexpr size_t kCount = 100'000;
    std::string text = "[{}";
    for (size_t i = 1; i < kCount; ++i)
        text += ",{}";
    EXPECT_EQ(parseJson(text + "]").value().size(), kCount);
}

} // namespace
} // namespace gamehall
