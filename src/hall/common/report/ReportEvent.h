// The usage events. Those for Report::reportD() are an event id and an operation key, joined by a colon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall::ReportEvent {

inline constexpr std::string_view kLinkUserSucceed = "hall:link_user_succeed";
inline constexpr std::string_view kLinkUserFail = "hall:link_user_fail";
inline constexpr std::string_view kEnterHallInterface = "hall:enter_hall_interface";
inline constexpr std::string_view kClickActivityCentre = "hall:click_activity_centre";
inline constexpr std::string_view kClickGoldStore = "hall:click_gold_store";
inline constexpr std::string_view kClickGoldShop = "hall:click_gold_shop";
inline constexpr std::string_view kClickUserInterface = "hall:click_user_interface";
inline constexpr std::string_view kClickProblemFeedback = "hall:click_problem_feedback";
inline constexpr std::string_view kClickAboutUs = "hall:click_about_us";
inline constexpr std::string_view kClickPFTExchange = "hall:click_pft_exchange";
inline constexpr std::string_view kClickPutoutHongbao = "hall:click_putout_hongbao";
inline constexpr std::string_view kClickDDZ = "hall:click_ddz";
inline constexpr std::string_view kClickMJ = "hall:click_mj";
inline constexpr std::string_view kClickXQ = "hall:click_xq";
inline constexpr std::string_view kClickTexas = "hall:click_texas";
inline constexpr std::string_view kClickDZPK = "hall:click_dzpk";
inline constexpr std::string_view kAnnouncementToSucceed = "hall:announcement_to_succeed";
inline constexpr std::string_view kClickQuestionnaireInvestigation = "hall:click_questionnaire_investigation";
inline constexpr std::string_view kClickQuestionnaireSucceed = "hall:click_questionnaire_succeed";
inline constexpr std::string_view kClickReliefStore = "hall:click_relief_store";
inline constexpr std::string_view kClickReceiveAllowance = "hall:click_receive_allowance";
inline constexpr std::string_view kAllowanceInterfacePayment = "hall:allowance_interface_payment";
inline constexpr std::string_view kHongbaoToStore = "hall:hongbao_to_store";
inline constexpr std::string_view kClickExchangeUp = "hall:click_exchange_up";
inline constexpr std::string_view kClickExchangeDown = "hall:click_exchange_down";
inline constexpr std::string_view kScrError = "hall:scr_error";

inline constexpr std::string_view kClickImageModify = "user:click_image_modify";
inline constexpr std::string_view kClickSexModify = "user:click_sex_modify";
inline constexpr std::string_view kInformationStoreSucceed = "user:information_store_succeed";
inline constexpr std::string_view kClickNicknameDice = "user:click_nickname_dice";
inline constexpr std::string_view kClickNicknameModify = "user:click_nickname_modify";

inline constexpr std::string_view kClickTwoPayment = "market:click_two_payment";
inline constexpr std::string_view kClickFivePayment = "market:click_five_payment";
inline constexpr std::string_view kClickTenPayment = "market:click_ten_payment";
inline constexpr std::string_view kClickThirtyPayment = "market:click_thirty_payment";
inline constexpr std::string_view kClickFiftyPayment = "market:click_fifty_payment";
inline constexpr std::string_view kClickHundredPayment = "market:click_hundred_payment";
inline constexpr std::string_view kClickThreeHundred = "market:click_three_hundred";
inline constexpr std::string_view kClickFiveHundred = "market:click_five_hundred";
inline constexpr std::string_view kClickOneThousand = "market:click_one_thousand";
inline constexpr std::string_view kClickTwoThousand = "market:click_two_thousand";
inline constexpr std::string_view kClickFiveThousand = "market:click_five_thousand";

inline constexpr std::string_view kTexasQuickStart = "texas:quick_start";
inline constexpr std::string_view kTexasLackWindow = "texas:lack_window";
inline constexpr std::string_view kTexasLackWindowBuy = "texas:lack_window_buy";
inline constexpr std::string_view kTexasLackWindowLow = "texas:lack_window_low";
inline constexpr std::string_view kTexasCustomBuy = "texas:custom_buy";
inline constexpr std::string_view kTexasMinBuy = "texas:min_buy";
inline constexpr std::string_view kTexasMaxBuy = "texas:max_buy";
inline constexpr std::string_view kTexasGratuity = "texas:gratuity";
inline constexpr std::string_view kTexasReturnSeat = "texas:return_seat";
inline constexpr std::string_view kTexasRoomHead = "texas:room_head";
inline constexpr std::string_view kTexasPanelSwitchingTable = "texas:panel_switching_table";
inline constexpr std::string_view kTexasHomeMenu = "texas:home_menu";
inline constexpr std::string_view kTexasHomeMenuHall = "texas:home_menu_hall";
inline constexpr std::string_view kTexasHomeMenuPower = "texas:home_menu_power";
inline constexpr std::string_view kTexasHomeMenuStandUp = "texas:home_menu_stand_up";
inline constexpr std::string_view kTexasHomeMenuTeaching = "texas:home_menu_teaching";
inline constexpr std::string_view kTexasMenuSwitchingTable = "texas:menu_switching_table";
inline constexpr std::string_view kTexasSendRedEnvelope = "texas:send_red_envelope";
inline constexpr std::string_view kTexasReceiveRedEnvelope = "texas:receive_red_envelope";
inline constexpr std::string_view kTexasSettlement = "texas:settlement";
inline constexpr std::string_view kTexasSettlementWin = "texas:settlement_win";
inline constexpr std::string_view kTexasSettlementLose = "texas:settlement_lose";
inline constexpr std::string_view kTexasSettlementDraw = "texas:settlement_draw";
inline constexpr std::string_view kTexasSettlementWinSend = "texas:settlement_win_send";
inline constexpr std::string_view kTexasSettlementLoseSend = "texas:settlement_lose_send";
inline constexpr std::string_view kTexasSettlementDrawSend = "texas:settlement_draw_send";
inline constexpr std::string_view kTexasTeachingComplete = "texas:teaching_complete";
inline constexpr std::string_view kTexasTeachingExit = "texas:teaching_exit";
inline constexpr std::string_view kTexasTeachingGuideStartTeaching = "texas:teaching_guide_start_teaching";

/// A table was chosen from the list of blinds.
inline std::string kTexasGameListBlinds(int64_t baseChip)
{
    return "texas:game_list_blinds_" + std::to_string(baseChip);
}

// Plain texts for Report::event().
inline constexpr std::string_view kDZPKBackHall = "DZPK_Back_Hall";
inline constexpr std::string_view kDDZBackHall = "DDZ_Back_Hall";
inline constexpr std::string_view kMJBackHall = "MJ_Back_Hall";
inline constexpr std::string_view kXQBackHall = "XQ_Back_Hall";
inline constexpr std::string_view kEducationBackHall = "Education_Back_Hall";

} // namespace gamehall::ReportEvent
