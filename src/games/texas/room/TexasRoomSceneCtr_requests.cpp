// What the player asks for, with the remote or by voice, and the gifts that pass over the table.
#include "games/texas/room/TexasRoomSceneCtr.h"

#include "games/texas/TexasManager.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/data/TexasData.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/voice/VoiceCmd.h"
#include "hall/gameData/UserInfo.h"

#include <algorithm>

namespace gamehall {
namespace {

namespace C2S = TexasSocketCMD::C2S;

// In small blinds.
constexpr int kChipsKeptFromTipping = 2;
constexpr int kWinnersTip = 6;

constexpr int kLuckyMoneyTooFewCoins = 1;

/// Nothing waits for the answer: it comes, if at all, as an ordinary message.
template <class Request>
void send(const RequestId<Request>& cmd, std::type_identity_t<Request> request = {})
{
    g_TVSocket->sendMsg(cmd, std::move(request), {.time = 0});
}

void toast(std::string_view key)
{
    g_TexasManager->showToast(g_Language->get(key));
}

std::optional<std::string_view> refusalOf(const FeeBroadcast& fee)
{
    if (fee.retCode == FeeBroadcast::Result::Standing)
        return "texas_dashang_tips01";
    if (fee.retCode == FeeBroadcast::Result::TooFewCoins)
        return "texas_dashang_tips02";
    // A tip of no chips, or of fewer than none, is none.
    if (fee.tipMoney <= 0)
        return "texas_dashang_tips03";
    return std::nullopt;
}

std::optional<BetRequest> spokenBet(const Json& data, const Table& table, const User& self)
{
    const std::string type = checkstring(field(data, "eventType"));
    const int64_t needCall = table.getNeedCall();
    if (type == VoiceCmd::FOLD)
        return BetRequest{BetType::CHIPIN_FOLD};
    if (type == VoiceCmd::CHECK && needCall == 0)
        return BetRequest{BetType::CHIPIN_CHECK};
    if (type == VoiceCmd::CALL && needCall != 0)
        return BetRequest{BetType::CHIPIN_CALL, needCall};
    if (type == VoiceCmd::ALLIN)
        return BetRequest{BetType::CHIPIN_RAISE, table.getMaxNeedRaise()};
    if (type != VoiceCmd::RAISE)
        return std::nullopt;
    // The player says what they add; without an amount that is the least allowed.
    const int64_t round = self.getChipMoney();
    const int64_t added = std::clamp(
        checkint64(field(data, "coins")), table.getMinNeedRaise() - round, table.getMaxNeedRaise() - round);
    return BetRequest{BetType::CHIPIN_RAISE, round + added};
}

} // namespace

void TexasRoomSceneCtr::onRequestReady()
{
    send(C2S::USER_READY);
}

void TexasRoomSceneCtr::onRequestSit(const SitRequest& request)
{
    send(C2S::SIT_REQUEST, request);
}

void TexasRoomSceneCtr::onRequestStandUp()
{
    send(C2S::USER_STAND);
}

void TexasRoomSceneCtr::onSendAutoBuy()
{
    send(C2S::AUTOBUY, true);
}

void TexasRoomSceneCtr::onBetChip(const BetRequest& request)
{
    send(C2S::CHIPIN, request);
}

void TexasRoomSceneCtr::requestPlayerInfo(int mid)
{
    send(C2S::GET_PLAYERINFO, mid);
}

void TexasRoomSceneCtr::onSendLogout()
{
    send(C2S::ROOM_SEND_LOGOUT);
}

void TexasRoomSceneCtr::onShowBuyDialog()
{
    view().showBuyChipsDialog({.minBuyChips = m_table->getMinBuyChips(),
        .maxBuyChips = m_table->getMaxBuyChips(),
        .defaultBuyChips = m_table->getMaxBuyChips() / 2});
}

void TexasRoomSceneCtr::onRequestLeaveSeat()
{
    const UserPtr self = m_table->getUserSelf();
    if (!self)
        return;
    if (self->getIsSeat())
        send(C2S::LEAVESEAT, self->getIsLeave() ? LeaveSeatAction::Return : LeaveSeatAction::Hold);
    else
        toast("texas_saveSeat_tips03");
}

void TexasRoomSceneCtr::onGameVoiceHandleVoiceEvent(const Json& data)
{
    const UserPtr self = m_table->getUserSelf();
    if (!self || m_table->getChipinState() == ChipinState::Waiting)
        return;
    if (const auto bet = spokenBet(data, *m_table, *self)) {
        onBetChip(*bet);
        view().onHideController();
    }
}

void TexasRoomSceneCtr::onRequestGirlFee()
{
    if (m_feeGirlRespondIng)
        return;
    const UserPtr self = m_table->getUserSelf();
    const int64_t smallBlind = m_table->getSmallBlind();
    if (!self || self->getBuyMoney() <= kChipsKeptFromTipping * smallBlind) {
        toast(self ? "texas_dashang_tips05" : "texas_dashang_tips04");
        return;
    }
    m_feeGirlRespondIng = true;
    m_feeGirlWait.once(RequestOptions::kDefaultTime, handler(this, [this] { m_feeGirlRespondIng = false; }));
    const int64_t winnersTip = kWinnersTip * smallBlind;
    const int64_t tip = m_userSelfWin && self->getBuyMoney() > winnersTip ? winnersTip : smallBlind;
    g_Report->reportD(ReportEvent::kTexasGratuity, tip);
    send(C2S::COMMAND_FEE, tip);
}

void TexasRoomSceneCtr::onFeeGirl(const FeeBroadcast& fee)
{
    m_feeGirlRespondIng = false;
    if (const auto refusal = refusalOf(fee)) {
        showError(g_Language->get(*refusal));
        return;
    }
    const UserPtr tipper = m_table->getUser(fee.mid);
    if (!tipper)
        return;
    events().dispatch(
        TeaxsEvent->ROOM_USER_UPDATE, {.mid = fee.mid, .money = fee.money, .totalMoney = fee.totalMoney});
    DealerTip tip{
        .seatId = tipper->getSeatId(), .tipMoney = fee.tipMoney, .isSelf = fee.mid == g_UserInfo->getMid()};
    if (tip.isSelf) {
        // Only a seat has a place from which the chips could fly, and so a flight to wait for.
        m_feeGirlRespondIng = tipper->getIsSeat();
        tip.callBack = handler(this, [this] { m_feeGirlRespondIng = false; });
    }
    view().onFeeGirl(tip);
}

void TexasRoomSceneCtr::onLuckyMoneyRet(const LuckyMoneyReply& reply)
{
    if (!reply.ret)
        showError(g_Language->get("texas_luckyMoney_over"));
    else if (*reply.ret == kLuckyMoneyTooFewCoins)
        showError(g_Language->get("texas_luckyMoney_fewCoins"));
    g_Report->reportD(ReportEvent::kTexasSendRedEnvelope);
}

void TexasRoomSceneCtr::onLuckyMoneyBroadcast(const LuckyMoneyBroadcast& packet)
{
    const auto fromSeatId = m_table->getSeatIdByMid(packet.fromMid);
    if (!fromSeatId)
        return;
    if (packet.fromMid != g_UserInfo->getMid())
        g_Report->reportD(ReportEvent::kTexasReceiveRedEnvelope);

    LuckyMoneyShare share{.fromSeatId = *fromSeatId, .girlFee = packet.girlFee};
    for (const LuckyMoneyBroadcast::Receiver& receiver : packet.toUsers) {
        const bool isSelf = receiver.mid == g_UserInfo->getMid();
        if (isSelf) {
            share.startMoney = g_UserInfo->getMoney();
            share.addMoney = receiver.luckyMoney;
        }
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.mid = receiver.mid, .totalMoney = receiver.totalMoney, .uiDelayShow = isSelf});
        if (const auto seatId = m_table->getSeatIdByMid(receiver.mid))
            share.toUsers.push_back({*seatId, receiver.luckyMoney});
    }
    const auto luckiest = std::ranges::max_element(share.toUsers, {}, &LuckyMoneyShare::Receiver::luckyMoney);
    if (luckiest != share.toUsers.end() && luckiest->luckyMoney >= packet.girlFee)
        share.luckySeatId = luckiest->seatId;
    events().dispatch(TeaxsEvent->ROOM_GAME_LUCKY, share);
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.mid = packet.fromMid, .totalMoney = packet.totalMoney});
}

void TexasRoomSceneCtr::onControllerClick(DiscKey key)
{
    if (!m_buttonData)
        return;
    if (key == DiscKey::Up && TexasData::countUpTo("isShowQuickTip", 1))
        events().dispatch(TeaxsEvent->ROOM_ROOM_QUICKTIP);
    if (const auto bet = m_buttonData->press(key, m_table->getBigBlind())) {
        onBetChip(*bet);
        events().dispatch(TeaxsEvent->ROOM_GAME_CLOSECONTROLLER);
    } else {
        events().dispatch(TeaxsEvent->ROOM_GAME_RECONTROLLER, m_buttonData->buttons());
    }
}

QuickButtonInfo TexasRoomSceneCtr::getQuickButtonInfo() const
{
    if (!m_buttonData)
        return {};
    return m_buttonData->quickButtons(m_table->getRealPoolsMoney(), m_table->getBigBlind());
}

void TexasRoomSceneCtr::onBackQuick()
{
    if (!m_buttonData)
        return;
    m_buttonData->raseMoney = m_buttonData->needCall;
    events().dispatch(TeaxsEvent->ROOM_GAME_RECONTROLLER, m_buttonData->buttons());
}

} // namespace gamehall
