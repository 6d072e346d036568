#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/socket/SocketCommand.h"
#include "hall/common/socket/SocketRequest.h"

#include <functional>
#include <optional>
#include <vector>

namespace gamehall {

namespace wire {
class PacketReader;
}

/// A packet that has been read and waits to be announced.
struct ReceivedPacket {
    int32_t cmd = 0;
    /// See describeRecord().
    Json content;
    /// Hands the record to the listeners.
    std::function<void()> dispatch;
};

/// Turns the bodies of packets into records, by a table from command id to read function. While it lives it
/// is in the chain of `g_TVSocket`, where the newest reader is asked first.
///
///     SeatReader::SeatReader()
///         : TVSocketReader({{S2C::SIT, readSit}, {S2C::STAND, readStand}}) {}
class TVSocketReader : public Object {
public:
    struct Row {
        template <class Reply>
        Row(const ReplyId<Reply>& id, std::type_identity_t<Reply (*)(wire::PacketReader&)> readRecord)
            : Row(id.id(), [id, readRecord](wire::PacketReader& packet) {
                Reply record = readRecord(packet);
                return ReceivedPacket{id.id(), describeRecord(record),
                    [id, record = std::move(record)] { events().dispatch(id, record); }};
            })
        {
        }
        /// For an envelope, whose content is announced under another id than its own.
        Row(int32_t id, std::function<ReceivedPacket(wire::PacketReader&)> readPacket);

        int32_t cmd;
        std::function<ReceivedPacket(wire::PacketReader&)> read;
    };

    explicit TVSocketReader(std::vector<Row> table);

    /// Nothing when the table lacks the command.
    std::optional<ReceivedPacket> readPacket(wire::PacketReader& packet, int32_t cmd) const;

private:
    std::vector<Row> m_severCmdFunMap;
};

} // namespace gamehall
