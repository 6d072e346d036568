#include "hall/common/report/Report.h"

#include "Rivulon/dump.h"
#include "Rivulon/scrj.h"
#include "config/Settings.h"
#include "hall/common/http/HttpModule.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "wire/Md5.h"

#include <stdexcept>

namespace gamehall {
namespace {

constexpr std::string_view kReportPath = "/tvhall/tv_hall_online/?action=dcevent.statEvent";
constexpr Color kWarningRed{255, 10, 10};

Json makeRecord(std::string_view eventId, std::string_view operation, int64_t count)
{
    const int64_t time = platform::current().clock().unixTime();
    return {
        {"mid", g_UserInfo->getMid()},
        {"appid", g_ProjectConfig->appid},
        {"version", g_ProjectConfig->versionName},
        {"ev_id", eventId},
        {"op_list", Json::object({{operation, count}})},
        {"sigkey", md5(fmt::format("{}{}", g_Settings->reportKey, time))},
        {"time", time},
    };
}

void send(const Json& record)
{
    if (g_ProjectConfig->verType == kVerTest) {
        g_TVSocket->sendMsg(PHPCMD::PHP_REPORT_EVENT, record);
        return;
    }
    g_HttpModule->execute({
        .url = fmt::format("{}{}", g_Settings->eventServer, kReportPath),
        .type = kHttpPost,
        .data = record,
        .callback = [](bool, const Json& reply) { dump(reply, "usage report"); },
    });
}

} // namespace

void Report::reportD(std::string_view usageEvent, int64_t count) const
{
    if (usageEvent.empty()) {
        logInfo("事件不存在!");
        return;
    }
    const size_t colon = usageEvent.find(':');
    if (colon == std::string_view::npos) {
        if (g_ProjectConfig->DEBUG > 0)
            throw std::invalid_argument("数据非法");
        UIUtil::showToast({.msg = g_Language->get("data_illegal"), .color = kWarningRed});
        return;
    }
    const std::string_view rest = usageEvent.substr(colon + 1);
    send(makeRecord(usageEvent.substr(0, colon), rest.substr(0, rest.find(':')), count));
}

void Report::event(std::string_view text) const
{
    scrj::callNative(NativeCMD::kReportEvent, {{"msg", text}});
}

void Report::error(std::string_view text) const
{
    scrj::callNative(NativeCMD::kReportError, {{"msg", text}});
}

} // namespace gamehall
