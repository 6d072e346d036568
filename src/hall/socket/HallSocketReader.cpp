#include "hall/socket/HallSocketReader.h"

#include "hall/socket/HallSocketCMD.h"
#include "wire/Packet.h"

namespace gamehall {
namespace {

using wire::PacketReader;

constexpr int kSeated = 1;

HallLoginResult onHallLoginSuccess(PacketReader& packet)
{
    HallLoginResult result;
    if (packet.readByte() == kSeated) {
        result.gameInfo = {.gameId = packet.readShort(),
            .svid = packet.readInt(-1),
            .roomId = packet.readInt(),
            .roomLevel = packet.readShort()};
    }
    if (packet.readByte() == kSeated)
        result.matchInfo = {
            .gameId = packet.readShort(), .matchId = packet.readInt(-1), .svid = packet.readInt()};
    return result;
}

BankruptConfig onBankruptConfig(PacketReader& packet)
{
    BankruptConfig config{
        .curBankruptTime = packet.readInt(), .lowestMoney = packet.readInt64(), .maxCount = packet.readInt()};
    config.intervals = packet.readList(config.maxCount, [&] { return packet.readInt(); });
    config.brokeOutCountTimer = packet.readInt();
    return config;
}

BankruptMoneyReply onBankruptMoney(PacketReader& packet)
{
    BankruptMoneyReply reply{.bankruptFlag = packet.readInt(), .bankruptMoney = packet.readInt64()};
    // Read as its default, a total that the reply does not hold would become the user's coins.
    if (const int64_t total = packet.readInt64(); !packet.overran())
        reply.totalMoney = total;
    reply.errono = packet.readInt();
    return reply;
}

BankruptCountReply onBankruptCount(PacketReader& packet)
{
    return {.count = packet.readInt(), .leftTime = packet.readInt()};
}

Json readJsonObject(PacketReader& packet)
{
    auto value = parseJson(packet.readString());
    return value && value->is_object() ? std::move(*value) : Json();
}

MultiDeviceLogin onMultiDeviceLogin(PacketReader& packet)
{
    return {.mid = packet.readInt()};
}

PayMoneyBroadcast onBroadcastPayMoney(PacketReader& packet)
{
    return {.type = packet.readShort(), .data = readJsonObject(packet)};
}

} // namespace

HallSocketReader::HallSocketReader()
    : TVSocketReader({
        {HallSocketCMD::HALL_LOGIN_SUCCESS, onHallLoginSuccess},
        {HallSocketCMD::RESPONSE_BANKRUPT_CONFIG, onBankruptConfig},
        {HallSocketCMD::RESPONSE_BANKRUPT_MONEY, onBankruptMoney},
        {HallSocketCMD::RESPONSE_BANKRUPT_COUNT, onBankruptCount},
        {HallSocketCMD::PHP_MSG_TO_CLIENT, readJsonObject},
        {HallSocketCMD::PHP_RADIO_TO_CLIENT, readJsonObject},
        {HallSocketCMD::SERVER_MULTI_DEVICE_LOGIN, onMultiDeviceLogin},
        {HallSocketCMD::RESPONSE_BROADCAST_PAY_MONEY, onBroadcastPayMoney},
    })
{
}

} // namespace gamehall
