// The packets of the hall protocol (header kind "QE"): how they are written, read and cut out of a stream.
// Everything is big-endian. The header is u32 body length, u32 command, u16 version, u16 game id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gamehall::wire {

inline constexpr size_t kHeaderSize = 12;
inline constexpr size_t kMaxBodySize = size_t{1} << 20;

struct Packet {
    int command = 0;
    int version = 1;
    int gameId = 1;
    std::string body;

    /// Header and body as they travel.
    std::string bytes() const;

    friend bool operator==(const Packet&, const Packet&) = default;
};

/// Fills a packet field by field. A number that is too large for its field keeps its low bytes.
class PacketWriter {
public:
    explicit PacketWriter(int command, int version = 1, int gameId = 1);

    PacketWriter& writeByte(int64_t value);
    PacketWriter& writeShort(int64_t value);
    PacketWriter& writeInt(int64_t value);
    PacketWriter& writeInt64(int64_t value);
    PacketWriter& writeString(std::string_view text);

    const Packet& packet() const { return m_packet; }
    std::string bytes() const { return m_packet.bytes(); }

private:
    Packet m_packet;
};

/// Reads a packet field by field. A field that the body does not hold in full gives its default, and so does
/// every field after it.
class PacketReader {
public:
    explicit PacketReader(Packet packet);

    const Packet& packet() const { return m_packet; }
    int command() const { return m_packet.command; }

    int readByte(int fallback = 0);
    int readShort(int fallback = 0);
    int readInt(int fallback = 0);
    int64_t readInt64(int64_t fallback = 0);
    std::string readString();

    /// Calls `readItem()` `count` times, but not beyond the end of the body, whatever count a peer claims.
    template <class ReadItem>
    auto readList(int64_t count, ReadItem readItem)
    {
        std::vector<std::invoke_result_t<ReadItem&>> items;
        for (; count > 0 && !atEnd(); --count)
            items.push_back(readItem());
        return items;
    }

    bool atEnd() const { return m_position == m_packet.body.size(); }
    /// Whether some read found its field missing or cut.
    bool overran() const { return m_overran; }

private:
    std::optional<std::string_view> take(size_t size);
    template <class Field, class Result>
    Result readNumber(Result fallback);

    Packet m_packet;
    size_t m_position = 0;
    bool m_overran = false;
};

/// Turns the bytes of a connection, however they are split or merged, back into packets.
class PacketFramer {
public:
    void feed(std::string_view bytes);
    /// The next complete packet, if there is one.
    std::optional<Packet> next();
    /// True once next() has met a body above kMaxBodySize. The connection must end then.
    bool broken() const { return m_broken; }

private:
    std::string m_buffer;
    size_t m_start = 0;
    bool m_broken = false;
};

} // namespace gamehall::wire
