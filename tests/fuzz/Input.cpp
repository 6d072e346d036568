#include "fuzz/Input.h"

#include <limits>

namespace gamehall::fuzz {
namespace {

using namespace std::string_view_literals;

constexpr int64_t kLimits[] = {-1, -2, 9, 10, 127, 255, 801, 10'001, 32'767, 1'000'000,
    std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1'000'000'000'000'000,
    std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};

constexpr std::string_view kTexts[] = {"Ann", "", "W", " ", "\n", "|", "a|9|b", "1", "-1", "1e999",
    "3e,zz,,0", "张三", "👩‍👩‍👧", "a\u0301\u0301", "\u202Eabc", "\xFF", "\xC0\x80", "\xE4\xB8",
    "\xED\xA0\x80", "a\0b"sv, "{}", "{0}{", "%s%n", "<b>&#", "#cFF0000", "[", R"({"a":)",
    R"({"nick":"\ud800"})", "../../x.png", "/dev/zero", "file:///dev/zero", "copytip"};
constexpr int kRepeats[] = {1, 1, 1, 1, 1, 20, 20, 300};
/// Seldom, since one such text takes as long as a whole input without it.
constexpr int kMostRepeats = 30'000;
constexpr int kLongList = 100;

} // namespace

int Input::below(size_t count)
{
    if (atEnd())
        return 0;
    const auto byte = static_cast<unsigned char>(m_bytes.front());
    m_bytes.remove_prefix(1);
    return static_cast<int>(byte % count);
}

std::string Input::raw()
{
    const int length = below(64);
    const std::string bytes(m_bytes.substr(0, length));
    m_bytes.remove_prefix(bytes.size());
    return bytes;
}

int64_t Input::number()
{
    return oneIn(6) ? pick(kLimits) : below(7);
}

std::string Input::text()
{
    const std::string piece = oneIn(8) ? raw().substr(0, 16) : std::string(pick(kTexts));
    std::string text;
    for (int count = oneIn(256) ? kMostRepeats : pick(kRepeats); count > 0; --count)
        text += piece;
    return text;
}

Json Input::value()
{
    switch (below(8)) {
    case 0:
        return number();
    case 1:
        return pick(kLimits);
    case 2:
        return pick(std::array{0.5, -0.5, 1e300, -1e300});
    case 3:
        return pick(std::array<Json, 5>{nullptr, true, false, Json::array(), Json::object()});
    case 4:
        return Json::array({number(), text()});
    default:
        return text();
    }
}

void Input::spoilOneMember(Json& json)
{
    if (json.is_array() && !json.empty() && std::ssize(json) < kLongList && oneIn(8)) {
        json.insert(json.end(), kLongList, Json(json.front()));
    } else if (json.is_structured() && !json.empty() && !oneIn(16)) {
        spoilOneMember(*std::next(json.begin(), below(json.size())));
    } else if (auto inner = parseJson(checkstring(json)); inner && inner->is_structured() && !oneIn(16)) {
        spoilOneMember(*inner);
        json = toJsonText(*inner);
    } else {
        json = value();
    }
}

Json Input::spoil(Json sample)
{
    for (int count = below(4); count > 0; --count)
        spoilOneMember(sample);
    return sample;
}

void Input::write(wire::PacketWriter& packet, std::string_view fields, std::string_view sample)
{
    for (size_t at = 0; at < fields.size(); ++at) {
        switch (const char letter = fields[at]) {
        case 'b':
            packet.writeByte(number());
            break;
        case 'h':
            packet.writeShort(number());
            break;
        case 'i':
            packet.writeInt(number());
            break;
        case 'q':
            packet.writeInt64(oneIn(4) ? pick(kLimits) : 10 * below(256));
            break;
        case '6':
            packet.writeInt(oneIn(16) ? number() : 6);
            break;
        case 'c':
            packet.writeByte(below(68));
            break;
        case 'm':
            packet.writeInt(oneIn(8) ? number() : pick(mids));
            break;
        case 's':
            packet.writeString(text());
            break;
        case 'k':
            packet.writeString(oneIn(16) ? text() : roomKey);
            break;
        case 'j':
            packet.writeString(oneIn(8) ? text() : toJsonText(spoil(Json::parse(sample))));
            break;
        default: {
            const size_t end = fields.find_first_of("])", at);
            const int count = oneIn(32) ? kLongList : below(8);
            const int64_t claimed = oneIn(16) ? number() : count;
            letter == '[' ? packet.writeInt(claimed) : packet.writeByte(claimed);
            // The items of a long list are all alike, or it would use the input up.
            const std::string_view firstItem = m_bytes;
            for (int item = 0; item < count; ++item) {
                if (count == kLongList)
                    m_bytes = firstItem;
                write(packet, fields.substr(at + 1, end - at - 1), sample);
            }
            at = end;
        }
        }
    }
}

wire::Packet Input::packet(const Shape& shape)
{
    if (oneIn(32))
        return {.command = shape.command, .body = raw()};
    wire::PacketWriter writer(shape.command);
    write(writer, shape.fields, shape.sample);
    wire::Packet packet = writer.packet();
    if (oneIn(32))
        packet.body.resize(packet.body.size() * below(8) / 8);
    return packet;
}

} // namespace gamehall::fuzz
