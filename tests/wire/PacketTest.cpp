#include "wire/Packet.h"

#include <gtest/gtest.h>

namespace gamehall::wire {
namespace {

using namespace std::string_literals;

const std::string kBytes = "\x00\x00\x00\x16"
                           "\x00\x00\x10\x07"
                           "\x00\x01\x03\x21"
                           "\xFF"
                           "\xFF\xFE"
                           "\x01\x02\x03\x04"
                           "\xFF\xFF\xFF\xFF\x00\x00\x00\x00"
                           "\x00\x00\x00\x03\xE5\xBE\xB7"s;

Packet sample()
{
    PacketWriter writer(0x1007, 1, 801);
    writer.writeByte(-1).writeShort(-2).writeInt(0x01020304).writeInt64(-0x100000000).writeString("德");
    return writer.packet();
}

TEST(Packet, FieldsTravelBigEndianAndSigned)
{
    EXPECT_EQ(sample().bytes(), kBytes);

    PacketReader reader({.body = kBytes.substr(kHeaderSize)});
    EXPECT_EQ(reader.readByte(), -1);
    EXPECT_EQ(reader.readShort(), -2);
    EXPECT_EQ(reader.readInt(), 0x01020304);
    EXPECT_EQ(reader.readInt64(), -0x100000000);
    EXPECT_EQ(reader.readString(), "德");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.overran());
}

TEST(Packet, ACutFieldAndAllAfterItGiveTheirDefaults)
{
    PacketReader cutNumber({.body = "\x01\x02\x03"});
    EXPECT_EQ(cutNumber.readInt(-7), -7);
    EXPECT_EQ(cutNumber.readByte(9), 9);
    EXPECT_TRUE(cutNumber.overran());

    PacketReader cutString({.body = "\xFF\xFF\xFF\xFFtext"});
    EXPECT_EQ(cutString.readString(), "");
    EXPECT_EQ(cutString.readInt(5), 5);
}

TEST(Packet, AListStopsAtTheEndOfTheBody)
{
    PacketReader reader({.body = "\x01\x02"});
    const auto readByte = [&] { return reader.readByte(); };
    EXPECT_TRUE(reader.readList(-1, readByte).empty());
    EXPECT_EQ(reader.readList(INT32_MAX, readByte), (std::vector{1, 2}));
}

TEST(PacketFramer, GivesTheSamePacketsHoweverTheStreamIsCut)
{
    const Packet heartbeat{.command = 0x2008};
    const std::string stream = kBytes + heartbeat.bytes() + kBytes;
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        PacketFramer framer;
        std::vector<Packet> packets;
        for (size_t start = 0; start < stream.size(); start += piece) {
            framer.feed(stream.substr(start, piece));
            while (const auto packet = framer.next())
                packets.push_back(*packet);
        }
        EXPECT_EQ(packets, (std::vector{sample(), heartbeat, sample()})) << piece;
    }
}

TEST(PacketFramer, BreaksAtTheHeaderOfABodyAboveOneMebibyte)
{
    PacketFramer framer;
    framer.feed(Packet{.body = std::string(kMaxBodySize, 'x')}.bytes());
    framer.feed("\x00\x10\x00\x01\x00\x00\x00\x01\x00\x01\x00\x01"s);
    EXPECT_TRUE(framer.next());
    EXPECT_FALSE(framer.broken());
    EXPECT_FALSE(framer.next());
    EXPECT_TRUE(framer.broken());
}

} // namespace
} // namespace gamehall::wire
