#include "VeskEngine/libs/JsonWrap.h"

#include "VeskEngine/util/TableLib.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

TEST(JsonWrap, OnlyRecordsDecodeAndOnlyFailuresLeaveAMessage)
{
    const std::pair<Json, std::string_view> failures[] = {{nullptr, "A nil string"},
        {42, "The parameter is not a string"}, {"42", "No error message generated"},
        {"{", "[json.exception"}};
    std::string error;
    for (const auto& [text, message] : failures) {
        EXPECT_FALSE(json::decodeField(text, &error));
        EXPECT_TRUE(error.starts_with(message)) << error;
    }
    error = "earlier";
    EXPECT_TRUE(json::decode("{}", &error));
    EXPECT_EQ(error, "earlier");
}

TEST(JsonWrap, AChainOfNodesNeverFails)
{
    const json_node list = json::decode_node(R"({"a": [{"b": 7}]})")["a"];
    EXPECT_EQ(list[1]["b"].get_value(), 7);
    for (const json_node& node : {list, list[2]["b"], list["x"][1], json::decode_node("{")["a"]})
        EXPECT_TRUE(node.get_value().is_null());
}

TEST(JsonWrap, SortEncodeOrdersKeysAndEscapesTexts)
{
    EXPECT_EQ(json::sortEncode({{"b", {true, 1.5}}, {"a\"", "x\",\"y"}, {"c", Json::object()}}),
        R"({"a\"":"x\",\"y","b":{"1":"true","2":"1.5"},"c":{}})");
    EXPECT_EQ(json::sortEncode("text"), "");
}

TEST(TableLib, TreatsOtherValuesAsEmptyAndFalseAsAValue)
{
    EXPECT_EQ(table::size("abc"), 0U);
    EXPECT_TRUE(table::equal({{"x", false}}, {{"x", false}}));
    EXPECT_FALSE(table::equal({{"x", false}}, {{"y", false}}));
}

} // namespace
} // namespace gamehall
