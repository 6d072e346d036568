#include "hall/common/php/TVPHPWriter.h"

#include "hall/common/php/PHPCMD.h"
#include "wire/Packet.h"

namespace gamehall {
namespace {

constexpr int kNotCompressed = 0;

void sendPHPRequest(wire::PacketWriter& packet, const Json& request)
{
    packet.writeInt(checkint(field(request, "mid"))).writeInt(checkint(field(request, "cmd")));
    packet.writeInt(kNotCompressed).writeString(toJsonText(request));
}

} // namespace

TVPHPWriter::TVPHPWriter()
    : TVSocketWriter({{RequestId<Json>(PHPCMD::SEND_PHP_REQUEST_NEW), sendPHPRequest}})
{
}

} // namespace gamehall
