#include "hall/common/socket/TVSocketWriter.h"

#include "hall/common/socket/TVSocket.h"

#include <algorithm>

namespace gamehall {

TVSocketWriter::TVSocketWriter(std::vector<Row> table)
    : m_clientCmdFunMap(std::move(table))
{
    if (g_TVSocket)
        g_TVSocket->addSocketWriter(*this);
}

bool TVSocketWriter::writePacket(wire::PacketWriter& packet, int32_t cmd, const RequestBody& body) const
{
    const auto row = std::ranges::find(m_clientCmdFunMap, cmd, &Row::cmd);
    if (row == m_clientCmdFunMap.end())
        return false;
    row->write(packet, body);
    return true;
}

bool TVSocketWriter::checkCMD(int32_t cmd) const
{
    return std::ranges::find(m_clientCmdFunMap, cmd, &Row::cmd) != m_clientCmdFunMap.end();
}

} // namespace gamehall
