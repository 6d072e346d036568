#include "server/WebApi.h"

#include "server/Levels.h"
#include "wire/Signature.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall::server {
namespace {

enum class WebCommand {
    Login = 0x1001,
    KeepAlive = 0x1002,
    UserInfo = 0x1003,
    UpdateUserInfo = 0x1004,
    LevelList = 0x1005,
    Notices = 0x1006,
    BuyOffer = 0x1008,
    ReportEvent = 0x1009,
    ExchangeList = 0x1201,
    ExchangeRecords = 0x1202,
    ExchangeConvert = 0x1203,
    ExchangeCode = 0x1204,
    HallConfig = 0x2000,
    RedPacketList = 0x1301,
    RedPacketSend = 0x1302,
    MallInfo = 0x2100,
    PayOrder = 0x2110,
    PayQrCode = 0x2306,
};

constexpr int kSessionExpired = 2;
constexpr int kGuestLogin = 1;
constexpr size_t kMaxGuidLength = 128;
/// The pay mode of the QR code, and the prop types that the exchange deals in.
constexpr int kQrPayMode = 512;
constexpr int kDiamond = 0;
constexpr int kTicket = 15;

Json success(Json info)
{
    return {{"status", 0}, {"info", std::move(info)}};
}

Json failure(std::string_view message, int type = 0)
{
    return {{"status", 1}, {"type", type}, {"msg", message}};
}

Json balances(const Account& account)
{
    return {{"money", account.money}, {"diamond", 0}, {"feecard", 0}};
}

WebAnswer logIn(Accounts& accounts, const Json& request)
{
    const std::string guid = checkstring(field(request, "guid"));
    if (guid.empty() || guid.size() > kMaxGuidLength)
        return {failure("This device has no usable id.")};
    if (checkint(field(request, "login_type")) != kGuestLogin)
        return {failure("The practice server admits guests only.")};

    const auto [account, isNew] =
        accounts.logIn(guid, checkstring(field(request, "nick")), checkint(field(request, "sex")));
    Json info = {
        {"account",
            {{"mid", account->mid}, {"ssid", account->ssid}, {"guid", account->guid},
                {"login_type", kGuestLogin}, {"register", isNew ? 1 : 0}}},
        {"user", {{"nick", account->nick}, {"sex", account->sex}, {"icon", account->icon}}},
        {"game", balances(*account)},
    };
    return {success(std::move(info)), account};
}

Json menuEntry(int id, std::string_view title, int sort)
{
    return {{"id", id}, {"title", title}, {"sort", sort}, {"display", 1}, {"enabled", 1}};
}

/// The profile, the sound settings, the about screen and the red packets, after the "More" menu's own
/// entries.
void addFeatureEntries(Json& toolbar)
{
    constexpr int kUserInfo = 6'000'001;
    constexpr int kAbout = 6'000'004;
    constexpr int kAudioSetting = 6'000'005;
    constexpr int kRedPackets = 8'000'000;
    constexpr int kSendRedPacket = 8'000'001;
    Json& more = toolbar.at(0)["lists"];
    more.push_back(menuEntry(kAudioSetting, "Sounds", 3));
    more.push_back(menuEntry(kAbout, "About", 4));
    more.push_back(menuEntry(kUserInfo, "Profile", 5));
    Json redPackets = menuEntry(kRedPackets, "Gifts", 4);
    redPackets["lists"].push_back(menuEntry(kSendRedPacket, "Red packets", 1));
    toolbar.push_back(std::move(redPackets));
}

/// The store, and the exchange's drop-down with one entry for each of its panels.
void addCommerceMenus(Json& toolbar)
{
    constexpr int kStore = 2'000'000;
    constexpr int kExchangeMenu = 7'000'000;
    constexpr int kPhoneCredit = 7'000'001;
    constexpr int kRedeemCode = 7'000'002;
    constexpr int kDiamonds = 7'000'003;
    toolbar.push_back(menuEntry(kStore, "Store", 2));
    Json exchange = menuEntry(kExchangeMenu, "Exchange", 3);
    exchange["lists"] = Json::array({menuEntry(kPhoneCredit, "Tickets", 1),
        menuEntry(kDiamonds, "Diamonds", 2), menuEntry(kRedeemCode, "Redeem code", 3)});
    toolbar.push_back(std::move(exchange));
}

Json hallConfig(bool debug)
{
    constexpr int kMoreMenu = 6'000'000;
    constexpr int kFeedback = 6'000'002;
    constexpr int kAppInfo = 6'000'003;
    Json more = menuEntry(kMoreMenu, "More", 1);
    more["lists"].push_back(menuEntry(kFeedback, "Feedback", 1));
    if (debug)
        more["lists"].push_back(menuEntry(kAppInfo, "App info", 2));
    Json toolbar = Json::array({more});
    addCommerceMenus(toolbar);
    addFeatureEntries(toolbar);
    return {{"hallinfo",
        {{"toolbar", std::move(toolbar)},
            {"appgames", Json::array({menuEntry(kTexasGameId, "Hold'em", 1)})}}}};
}

Json levelList()
{
    Json levels = Json::object();
    for (const Level& level : kLevels) {
        levels[std::to_string(level.id)] = {{"level", level.id},
            {"levelname", fmt::format("{}|1", level.name)}, {"base_chip", level.smallBlind},
            {"min_money", level.minBuyIn()}, {"max_money", -1}};
    }
    return {{"levels", std::move(levels)}};
}

Json notices()
{
    const Json welcome = {{"title", "Welcome back"}, {"content", "The tables are open. Take a seat!"},
        {"jump_code", kTexasGameId}};
    return {{"data", Json::array({welcome})}};
}

/// Nothing is for sale here, so the offer is of the kind that only shows a text.
Json buyOffer(const Account& account, int levelId)
{
    const Level* level = findLevel(levelId);
    const std::string text = level && account.money >= kLevels[0].minBuyIn()
        ? fmt::format("This table needs {} coins.\nWin some at a lower one first.",
            fmt::group_digits(level->minBuyIn()))
        : "You are out of coins. Free ones are waiting for you each day.";
    return {{"data", {{"item_val", "copytip"}, {"tipContent", text}}}};
}

/// The kinds of red packet on offer. Nobody else plays on this server, so none can be handed out.
Json redPacketKinds()
{
    struct Kind {
        int hid;
        const char* name;
        int64_t money;
        int num;
    };
    constexpr Kind kKinds[] = {{1, "Lucky", 1'000, 5}, {2, "Fortune", 5'000, 10}, {3, "Treasure", 20'000, 20},
        {4, "Jackpot", 100'000, 50}};
    Json list = Json::array();
    for (const Kind& kind : kKinds)
        list.push_back({{"hid", kind.hid}, {"name", kind.name}, {"money", kind.money}, {"num", kind.num}});
    return {{"list", std::move(list)}};
}

/// The avatars that the client has pictures of.
bool isAvatar(int icon)
{
    constexpr int kFirst = 1'000'100;
    constexpr int kLastOfFirstRow = 1'000'108;
    return (icon >= kFirst && icon <= kLastOfFirstRow) || icon == 1'000'200 || icon == 1'000'300
        || icon == 1'000'400;
}

/// Changes any of the nickname, sex and avatar, and answers with the fields as they now are.
Json updateUserInfo(Account& account, const Json& request)
{
    const Json& nick = field(request, "nick");
    const Json& sex = field(request, "sex");
    const Json& icon = field(request, "icon");
    if (!nick.is_null()
        && (!nick.is_string() || checkstring(nick).find_first_not_of(' ') == std::string::npos))
        return failure("Please choose a nickname.");
    if (!sex.is_null() && checkint(sex) != 1 && checkint(sex) != 2)
        return failure("That is not a choice of gender.");
    if (!icon.is_null() && !isAvatar(checkint(icon)))
        return failure("There is no such avatar.");

    Json changed = Json::object();
    if (!nick.is_null())
        changed["nick"] = account.nick = cleanNick(checkstring(nick));
    if (!sex.is_null())
        changed["sex"] = account.sex = checkint(sex);
    if (!icon.is_null())
        changed["icon"] = account.icon = checkint(icon);
    return success(std::move(changed));
}

/// A few packs of coins. Their pay mode is the QR code, which this server refuses to make.
Json mallGoods()
{
    struct Pack {
        int gid;
        std::string_view name;
        int64_t coins;
        int price;
    };
    constexpr Pack kPacks[] = {{101, "Handful of coins", 20'000, 2}, {102, "Pouch of coins", 60'000, 5},
        {103, "Purse of coins", 130'000, 10}, {104, "Chest of coins", 420'000, 30}};
    Json goods = Json::array();
    for (const Pack& pack : kPacks) {
        goods.push_back({{"gid", pack.gid}, {"name", pack.name},
            {"desc", fmt::format("{} coins", fmt::group_digits(pack.coins))}, {"coins", pack.coins},
            {"price", pack.price}, {"pmodes", Json::array({kQrPayMode})}});
    }
    return {{"goods", std::move(goods)}};
}

/// What tickets and diamonds would buy. Guests here never own either, so nothing can be bought.
Json exchangeGoods(int currency)
{
    struct Offer {
        int id;
        int currency;
        std::string_view name;
        int64_t cost;
        bool needsPhone;
    };
    constexpr Offer kOffers[] = {{201, kTicket, "5 phone credit", 50, true},
        {202, kTicket, "10,000 coins", 10, false}, {203, kTicket, "Card deck", 120, false},
        {301, kDiamond, "50,000 coins", 5, false}, {302, kDiamond, "Gold chip", 40, false}};
    Json goods = Json::array();
    for (const Offer& offer : kOffers) {
        if (offer.currency == currency)
            goods.push_back({{"id", offer.id}, {"name", offer.name}, {"cost", offer.cost},
                {"ptype", offer.currency}, {"phone", offer.needsPhone ? 1 : 0}});
    }
    return {{"ptype", currency}, {"goods", std::move(goods)}};
}

Json exchangeRecords(int page)
{
    return {{"records", Json::array()}, {"page", std::max(page, 1)}, {"pages", 1}};
}

Json exchangeRefusal(int id)
{
    return failure(
        id > 0 ? "You have no tickets or diamonds on the practice server." : "That item is not on offer.");
}

/// Whatever was typed stays a plain value here: it is neither stored nor built into anything.
Json redeemRefusal(const std::string& code)
{
    constexpr size_t kLongestCode = 64;
    if (code.empty() || code.size() > kLongestCode)
        return failure("Please enter a redeem code.");
    return failure("This redeem code is not valid on the practice server.");
}

Json answerInSession(const Account& account, WebCommand command, const Json& request)
{
    switch (command) {
    case WebCommand::KeepAlive:
    case WebCommand::UserInfo:
        return success(balances(account));
    case WebCommand::HallConfig:
        return success(hallConfig(checkint(field(request, "isDebug")) > 0));
    case WebCommand::LevelList:
        return success(levelList());
    case WebCommand::Notices:
        return success(notices());
    case WebCommand::BuyOffer:
        return success(buyOffer(account, checkint(field(request, "level"))));
    case WebCommand::RedPacketList:
        return success(redPacketKinds());
    case WebCommand::RedPacketSend:
        return failure("Red packets need other players, and the practice server has none.");
    case WebCommand::PayOrder:
    case WebCommand::PayQrCode:
        return failure("The practice server takes no payments.");
    case WebCommand::MallInfo:
        return success(mallGoods());
    case WebCommand::ExchangeList:
        return success(exchangeGoods(checkint(field(request, "ptype"))));
    case WebCommand::ExchangeRecords:
        return success(exchangeRecords(checkint(field(request, "page"))));
    case WebCommand::ExchangeConvert:
        return exchangeRefusal(checkint(field(request, "id")));
    case WebCommand::ExchangeCode:
        return redeemRefusal(checkstring(field(request, "code")));
    default:
        return failure("The practice server does not offer this.");
    }
}

} // namespace

WebAnswer answerWebRequest(Accounts& accounts, int subCommand, std::string_view requestText)
{
    Json request = parseJson(requestText).value_or(Json());
    if (!request.is_object())
        return {failure("The request could not be read.")};
    const std::string signature = checkstring(field(request, "sig"));
    request.erase("sig");
    if (signature != wire::signature(request) || checkint(field(request, "cmd")) != subCommand)
        return {failure("The request's signature is wrong.")};

    const auto command = static_cast<WebCommand>(subCommand);
    if (command == WebCommand::Login)
        return logIn(accounts, request);
    // Usage reports also come before the login, and nothing is kept of them.
    if (command == WebCommand::ReportEvent)
        return {success(Json::object())};

    const auto account = accounts.find(checkint(field(request, "mid")));
    if (!account || account->ssid != checkstring(field(request, "ssid")))
        return {failure("Your session has ended. Please start again.", kSessionExpired)};
    if (command == WebCommand::UpdateUserInfo)
        return {updateUserInfo(*account, request)};
    return {answerInSession(*account, command, request)};
}

} // namespace gamehall::server
