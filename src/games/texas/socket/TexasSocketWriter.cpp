#include "games/texas/socket/TexasSocketWriter.h"

#include "games/texas/socket/TexasSocketCMD.h"
#include "wire/Packet.h"

#include <algorithm>

namespace gamehall {
namespace {

namespace C2S = TexasSocketCMD::C2S;
using wire::PacketWriter;

/// A few amounts travel in 32 bits. One that does not fit must not wrap around.
void writeSmallAmount(PacketWriter& packet, const int64_t& money)
{
    packet.writeInt(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX));
}

void requestLoginRoom(PacketWriter& packet, const RejoinRequest& request)
{
    packet.writeInt(request.roomId);
    packet.writeInt(request.mid);
    packet.writeString(request.key);
    packet.writeString(request.userInfo);
    packet.writeInt(1);
}

void onBetChip(PacketWriter& packet, const BetRequest& request)
{
    packet.writeByte(static_cast<int>(request.type));
    packet.writeInt64(request.money);
}

void onRequestSit(PacketWriter& packet, const SitRequest& request)
{
    packet.writeInt(request.seatId);
    writeSmallAmount(packet, request.buyChipsNum);
}

void onSendAutoBy(PacketWriter& packet, const bool& autoBuy)
{
    packet.writeShort(autoBuy ? 1 : 0);
}

void onBuyChip(PacketWriter& packet, const BuyChipRequest& request)
{
    onSendAutoBy(packet, request.autoBuy);
    packet.writeInt64(request.money);
}

void onGetPlayerInfo(PacketWriter& packet, const int& mid)
{
    packet.writeInt(mid);
}

void onLeaveSeat(PacketWriter& packet, const LeaveSeatAction& action)
{
    packet.writeInt(static_cast<int>(action));
}

} // namespace

TexasSocketWriter::TexasSocketWriter()
    : TVSocketWriter({
        {C2S::ROOM_SEND_LOGIN, requestLoginRoom},
        {C2S::USER_READY},
        {C2S::CHIPIN, onBetChip},
        {C2S::ROOM_SEND_LOGOUT},
        {C2S::SIT_REQUEST, onRequestSit},
        {C2S::USER_BUYCHIP, onBuyChip},
        {C2S::COMMAND_FEE, writeSmallAmount},
        {C2S::GET_PLAYERINFO, onGetPlayerInfo},
        {C2S::AUTOBUY, onSendAutoBy},
        {C2S::LEAVESEAT, onLeaveSeat},
        {C2S::LUCKYMONEY, writeSmallAmount},
    })
{
}

} // namespace gamehall
