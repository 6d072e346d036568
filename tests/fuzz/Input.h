#pragma once

#include "wire/Json.h"
#include "wire/Packet.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall::fuzz {

/// A command and the fields of its body, one letter each: `b`, `h`, `i` and `q` are numbers of 1, 2, 4 and 8
/// bytes, `6` is the seat count, `c` a card, `m` a player's id, `s` a text, `k` the room key and `j` the JSON
/// `sample`. A list is `[...]` when it is counted by four bytes, and `(...)` when by one.
struct Shape {
    int command = 0;
    std::string_view fields;
    std::string_view sample;
};

/// Reads bytes as a run of choices, and makes hostile values of them. They are plausible more often than not,
/// or they would never get past the first check. After the last byte every choice is the first.
class Input {
public:
    explicit Input(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_bytes.empty(); }
    /// `count` is at most 256.
    int below(size_t count);
    bool oneIn(int count) { return below(count) == count - 1; }
    const auto& pick(const auto& choices) { return std::data(choices)[below(std::size(choices))]; }

    /// The input's own next bytes.
    std::string raw();
    /// Mostly of the size of a seat, a state or a count; else at the limit of some type.
    int64_t number();
    /// Invalid UTF-8, markup, paths, broken JSON, very long names and the like.
    std::string text();
    /// The sample with some of its members replaced, also inside the texts that hold JSON themselves.
    Json spoil(Json sample);
    /// Now and then it is cut short, or has a body of raw bytes.
    wire::Packet packet(const Shape& shape);

    /// What the fields `m` and `k` usually hold.
    std::vector<int> mids{0};
    std::string roomKey;

private:
    Json value();
    void spoilOneMember(Json& json);
    void write(wire::PacketWriter& packet, std::string_view fields, std::string_view sample);

    std::string_view m_bytes;
};

} // namespace gamehall::fuzz
