#include "platform/Log.h"

#include "support/LogCapture.h"
#include "wire/Json.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

TEST(Log, MasksTheValuesOfSecretFields)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"mid":7,"ssid":"a\"b","nick":"Ann"})", R"({"mid":7,"ssid":"***","nick":"Ann"})"},
        {R"({"sig": 12345, "design": "blue"})", R"({"sig": ***, "design": "blue"})"},
        {R"({"receipt":{"data":["x"]},"n":1})", R"({"receipt":***,"n":1})"},
        {"http://h/?access_token=abc&mid=7", "http://h/?access_token=***&mid=7"},
        {"[\"purchaseToken\"] = two words;\n[\"mid\"] = 7;", "[\"purchaseToken\"] = ***;\n[\"mid\"] = 7;"},
        {R"({"deviceID":"ab","imsi":"ab","uuid":"ab"})", R"({"deviceID":"***","imsi":"***","uuid":"***"})"},
        {R"({"password":"cut off)", R"({"password":"***)"},
        {R"(the session ended, "pwd":"" token=)", R"(the session ended, "pwd":"" token=)"},
    };
    for (const auto& [line, masked] : cases)
        EXPECT_EQ(maskSecrets(line), masked);
}

TEST(Log, MasksInsideJsonInsideJson)
{
    Json secret = {{"mtkey", R"(a"b\)"}, {"nick", "Ann"}, {"ssid", 77}};
    Json masked = {{"mtkey", "***"}, {"nick", "Ann"}, {"ssid", 77}};
    for (int depth = 0; depth < 3; ++depth) {
        std::string expected = toJsonText(masked);
        EXPECT_EQ(maskSecrets(toJsonText(secret)), expected.replace(expected.find("77"), 2, "***"));
        secret = {{"userInfo", toJsonText(secret)}};
        masked = {{"userInfo", toJsonText(masked)}};
    }
}

TEST(Log, SwitchedOffItShowsOnlyErrorsAndNoticesWhileSinksHearAll)
{
    const LogCapture log;
    testing::internal::CaptureStderr();
    setLogEnabled(false);
    logInfo("token={}", "abc");
    logNotice("no sound");
    logError("pwd={}", "abc");
    setLogEnabled(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no sound\nerror: pwd=***\n");
    EXPECT_THAT(log.lines(), testing::ElementsAre("token=***", "no sound", "pwd=***"));
}

} // namespace
} // namespace gamehall
