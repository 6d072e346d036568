#include "VeskEngine/common/Log.h"

#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using TaggedLog = EngineFixture;

TEST_F(TaggedLog, WritesPrefixTagAndValues)
{
    const LogCapture written;
    const Json record = {{"a", 1}, {"list", {"x"}}};
    Log::w("x");
    Log::d("net", "url", std::optional<int>(), Json(), 5);
    Log::v("t", record);
    Log::setDebug(true);
    Log::i("t", record);
    Log::setDebug(false);
    Log::e("t");

    EXPECT_THAT(written.lines(),
        testing::ElementsAre("WARN--x : ", "DEBUG--net : url  5  ",
            "VERBORSE--t : \n{\n    [\"a\"] = 1;\n    [\"list\"] = \n    {\n        [1] = x;\n    }\n}\n  ",
            R"(INFO--t : {"a":1,"list":["x"]}  )"));
}

TEST_F(TaggedLog, AppendsMaskedLinesToTheFileOfTheDay)
{
    Log::iWF("login", "ssid=abc");
    Log::eWF("next");
    const auto file = dataFolder() / "log" / services().clock().formatLocalTime("log_%Y_%m_%d.log");
    EXPECT_THAT(platform::readFile(file).value_or(""),
        testing::MatchesRegex("2026-[-0-9 :]{14} : INFO--login : ssid=\\*\\*\\*\n.* : ERROR--next : \n"));
}

} // namespace
} // namespace gamehall
