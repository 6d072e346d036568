#pragma once

#include "VeskEngine/core/Object.h"
#include "hall/common/socket/SocketCommand.h"
#include "hall/common/socket/SocketRequest.h"

#include <functional>
#include <vector>

namespace gamehall {

namespace wire {
class PacketWriter;
}

/// Writes records as the bodies of packets, by a table from command id to write function. While it lives it
/// is in the chain of `g_TVSocket`, where the newest writer is asked first.
///
///     SeatWriter::SeatWriter()
///         : TVSocketWriter({{C2S::SIT, writeSit}, {C2S::STAND}}) {}
class TVSocketWriter : public Object {
public:
    struct Row {
        template <class Request>
        Row(const RequestId<Request>& id,
            std::type_identity_t<void (*)(wire::PacketWriter&, const Request&)> writeRecord)
            : cmd(id.id())
            , write([writeRecord](wire::PacketWriter& packet, const RequestBody& body) {
                writeRecord(packet, body.as<Request>());
            })
        {
        }
        Row(const RequestId<>& id)
            : cmd(id.id())
        {
        }

        int32_t cmd;
        Callback<void(wire::PacketWriter&, const RequestBody&)> write;
    };

    explicit TVSocketWriter(std::vector<Row> table);

    /// False when the table lacks the command.
    bool writePacket(wire::PacketWriter& packet, int32_t cmd, const RequestBody& body) const;
    bool checkCMD(int32_t cmd) const;

private:
    std::vector<Row> m_clientCmdFunMap;
};

} // namespace gamehall
