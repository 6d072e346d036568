#include "games/texas/main_en/TexasMainEnSceneCtr.h"

#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/ModleConfig.h"
#include "games/texas/socket/TexasMessages.h"
#include "games/texas/util/Percent.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/redPacket/dialog/RedPacketAccountDialog.h"

namespace gamehall {
namespace {

struct SettleReports {
    std::string_view shown;
    std::string_view confirmed;
};

SettleReports reportsFor(int64_t changeMoney)
{
    using namespace ReportEvent;
    if (changeMoney > 0)
        return {kTexasSettlementWin, kTexasSettlementWinSend};
    if (changeMoney < 0)
        return {kTexasSettlementLose, kTexasSettlementLoseSend};
    return {kTexasSettlementDraw, kTexasSettlementDrawSend};
}

} // namespace

void TexasMainEnSceneCtr::onGameOverSettle(const GameOverSettle& record)
{
    if (record.roundNum <= 0)
        return;
    const SettleReports reports = reportsFor(record.changeMoney);
    g_Report->reportD(ReportEvent::kTexasSettlement);
    g_Report->reportD(reports.shown);
    g_DialogManager->showDialog(DialogConfig::RedPacketAccountDialog,
        {.title = g_Language->get("texas_settle_title"),
            .goldNum = record.changeMoney,
            .goldIcon = "hall/toolbar_en/money.png",
            .gameId = ModleConfig::Texas,
            .gameData = {{g_Language->get("texas_playCount"), std::to_string(record.roundNum)},
                {g_Language->get("texas_winRate"), percentText(record.roundwin, record.roundNum)},
                {g_Language->get("texas_enterRoomRate"), percentText(record.incomingNum, record.roundNum)}},
            .enterKeyCB = [reports] { g_Report->reportD(reports.confirmed); }});
}

} // namespace gamehall
