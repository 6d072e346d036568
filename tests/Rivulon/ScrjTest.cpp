#include "Rivulon/scrj.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Node.h"
#include "support/FrameworkFixture.h"
#include "support/ScriptedHost.h"

namespace gamehall {
namespace {

class ScrjTest : public FrameworkFixture {
protected:
    platform::Record& record() { return services().records()["scrjDict_"]; }

    ScriptedHost& host = ScriptedHost::install();
};

TEST_F(ScrjTest, ACallLiesInTheRecordAndNeverGetsAnEarlierCallsAnswer)
{
    scrj::callNative("");
    EXPECT_TRUE(host.requests().empty());
    scrj::callNative("ExitApp", "no table");
    EXPECT_EQ(record().getString("scrjDictParams_"), R"({"method":"ExitApp","params":{}})");

    host.answer("ask", "the answer");
    EXPECT_EQ(scrj::syncCallNative("ask", {{"id", 1}}), "the answer");
    EXPECT_EQ(record().getString("scrjDictParams_"), R"({"method":"ask","params":{"id":1},"sync_":true})");
    EXPECT_EQ(scrj::syncCallNative("unanswered"), "");
}

TEST_F(ScrjTest, AHostCallIsDispatchedWithItsDataDecodedWhenThatIsATable)
{
    const std::pair<std::string_view, std::optional<Json>> cases[] = {
        {R"({"funcName": "e", "jsonParam": "{\"a\": 1}"})", Json{{"a", 1}}},
        {R"({"funcName": "e", "jsonParam": {"a": 2}})", Json{{"a", 2}}},
        {R"({"funcName": "e", "jsonParam": "12"})", Json("12")},
        {R"({"funcName": "e", "jsonParam": "{broken"})", Json("{broken")},
        {R"({"jsonParam": "{}"})", std::nullopt},
        {R"({"funcName": "RIVULONKEYHANDLER", "jsonParam": "{}"})", std::nullopt},
        {R"(["e"])", std::nullopt},
        {"", std::nullopt},
    };
    std::optional<Json> heard;
    events().registerListener(HostEvent("e"), create<Node>(), [&](const Json& data) { heard.emplace(data); });
    for (const auto& [call, data] : cases) {
        heard.reset();
        record().setString("scrjRerurnParams_", call);
        scrj::dispatchHostCall();
        EXPECT_TRUE(heard == data) << call;
    }
}

} // namespace
} // namespace gamehall
