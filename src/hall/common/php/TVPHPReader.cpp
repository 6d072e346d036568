#include "hall/common/php/TVPHPReader.h"

#include "hall/common/php/PHPCMD.h"
#include "wire/Packet.h"

#include <limits>

namespace gamehall {
namespace {

constexpr int32_t kMaxSubCommand = std::numeric_limits<int32_t>::max() - PHPCMD::PHP_CMD_CONSTANT;

ReceivedPacket onPHPResponse(wire::PacketReader& packet)
{
    [[maybe_unused]] const int mid = packet.readInt();
    const int subCommand = packet.readInt();
    [[maybe_unused]] const int compressType = packet.readInt();
    // Outside this range the sum would be the id of a packet, whose request the reply must not complete.
    if (subCommand < 0 || subCommand > kMaxSubCommand)
        return {.cmd = PHPCMD::RESPONSE_PHP_REQUEST_NEW, .dispatch = [] {}};

    const WebCommand command(subCommand);
    Json reply = parseJson(packet.readString()).value_or(Json());
    if (!reply.is_structured())
        reply = nullptr;
    return {command.id(), reply, [command, reply] { events().dispatch(command, reply); }};
}

} // namespace

TVPHPReader::TVPHPReader()
    : TVSocketReader({{PHPCMD::RESPONSE_PHP_REQUEST_NEW, onPHPResponse}})
{
}

} // namespace gamehall
