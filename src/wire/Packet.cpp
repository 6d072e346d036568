#include "wire/Packet.h"

#include <utility>

namespace gamehall::wire {
namespace {

template <class Field>
void append(std::string& bytes, uint64_t value)
{
    for (size_t index = sizeof(Field); index-- > 0;)
        bytes.push_back(static_cast<char>(value >> (8 * index)));
}

/// Takes the number off the front of `bytes`.
template <class Field>
Field consume(std::string_view& bytes)
{
    uint64_t value = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof(Field)))
        value = value << 8 | byte;
    bytes.remove_prefix(sizeof(Field));
    return static_cast<Field>(value);
}

} // namespace

std::string Packet::bytes() const
{
    std::string bytes;
    bytes.reserve(kHeaderSize + body.size());
    append<uint32_t>(bytes, body.size());
    append<uint32_t>(bytes, command);
    append<uint16_t>(bytes, version);
    append<uint16_t>(bytes, gameId);
    bytes += body;
    return bytes;
}

PacketWriter::PacketWriter(int command, int version, int gameId)
    : m_packet{.command = command, .version = version, .gameId = gameId}
{
}

PacketWriter& PacketWriter::writeByte(int64_t value)
{
    append<int8_t>(m_packet.body, value);
    return *this;
}

PacketWriter& PacketWriter::writeShort(int64_t value)
{
    append<int16_t>(m_packet.body, value);
    return *this;
}

PacketWriter& PacketWriter::writeInt(int64_t value)
{
    append<int32_t>(m_packet.body, value);
    return *this;
}

PacketWriter& PacketWriter::writeInt64(int64_t value)
{
    append<int64_t>(m_packet.body, value);
    return *this;
}

PacketWriter& PacketWriter::writeString(std::string_view text)
{
    append<uint32_t>(m_packet.body, text.size());
    m_packet.body += text;
    return *this;
}

PacketReader::PacketReader(Packet packet)
    : m_packet(std::move(packet))
{
}

std::optional<std::string_view> PacketReader::take(size_t size)
{
    const std::string_view rest = std::string_view(m_packet.body).substr(m_position);
    if (size > rest.size()) {
        m_position = m_packet.body.size();
        m_overran = true;
        return std::nullopt;
    }
    m_position += size;
    return rest.substr(0, size);
}

template <class Field, class Result>
Result PacketReader::readNumber(Result fallback)
{
    auto bytes = take(sizeof(Field));
    return bytes ? consume<Field>(*bytes) : fallback;
}

int PacketReader::readByte(int fallback)
{
    return readNumber<int8_t>(fallback);
}

int PacketReader::readShort(int fallback)
{
    return readNumber<int16_t>(fallback);
}

int PacketReader::readInt(int fallback)
{
    return readNumber<int32_t>(fallback);
}

int64_t PacketReader::readInt64(int64_t fallback)
{
    return readNumber<int64_t>(fallback);
}

std::string PacketReader::readString()
{
    return std::string(take(readNumber<uint32_t>(size_t{0})).value_or(""));
}

void PacketFramer::feed(std::string_view bytes)
{
    if (m_broken)
        return;
    m_buffer.erase(0, std::exchange(m_start, 0));
    m_buffer += bytes;
}

std::optional<Packet> PacketFramer::next()
{
    std::string_view rest = std::string_view(m_buffer).substr(m_start);
    if (rest.size() < kHeaderSize)
        return std::nullopt;

    const size_t bodySize = consume<uint32_t>(rest);
    Packet packet{.command = consume<int32_t>(rest),
        .version = consume<uint16_t>(rest),
        .gameId = consume<uint16_t>(rest)};
    m_broken = bodySize > kMaxBodySize;
    if (m_broken || rest.size() < bodySize)
        return std::nullopt;

    packet.body = rest.substr(0, bodySize);
    m_start += kHeaderSize + bodySize;
    return packet;
}

} // namespace gamehall::wire
