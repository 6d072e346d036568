#include "hall/common/socket/TVSocketReader.h"

#include "hall/common/socket/TVSocket.h"

#include <algorithm>

namespace gamehall {

TVSocketReader::Row::Row(int32_t id, std::function<ReceivedPacket(wire::PacketReader&)> readPacket)
    : cmd(id)
    , read(std::move(readPacket))
{
}

TVSocketReader::TVSocketReader(std::vector<Row> table)
    : m_severCmdFunMap(std::move(table))
{
    if (g_TVSocket)
        g_TVSocket->addSocketReader(*this);
}

std::optional<ReceivedPacket> TVSocketReader::readPacket(wire::PacketReader& packet, int32_t cmd) const
{
    const auto row = std::ranges::find(m_severCmdFunMap, cmd, &Row::cmd);
    if (row == m_severCmdFunMap.end())
        return {};
    return row->read(packet);
}

} // namespace gamehall
