#include "fuzz/Fuzz.h"
#include "fuzz/Input.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "app/Driver.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "server/PracticeServer.h"
#include "support/TempFolder.h"

#include <stdexcept>

namespace gamehall::fuzz {
namespace {

constexpr int kWebReply = static_cast<int>(server::Reply::WebApi);
constexpr int kNewcomersMid = 77;

constexpr std::string_view kPlayer = R"({"nick":"Bo","sex":1,"icon":1000101,"diamond":0,"winCount":3,
    "loseCount":4,"incoming":5,"maxWin":60,"historyPai":"3e,3d,3c,3b,3a"})";
constexpr std::string_view kBanner = R"({"mtype":1,"content":"Hello","loopNum":1,"displayTime":2})";
constexpr std::string_view kRichBanner =
    R"({"content":{"fontSize":30,"rowWidth":500,"rowHeight":40,"rowSpace":2,
    "isSingleLine":true,"str":[{"text":"Hi","color":"#ff0000","fontSize":20},{"type":"image","text":"a.png"}]}})";
constexpr std::string_view kRedPacket =
    R"({"mtype":10001,"info":{"pid":1,"pNum":5,"fromNick":"Bo","tip":{"roomMsg":"a","hallMsg":"b"}}})";
constexpr std::string_view kTicketPacket =
    R"({"mtype":10001,"info":{"pid":"15","pNum":"50","fromNick":"Bo","tip":{"roomMsg":"a","hallMsg":"b"}}})";

/// What sends the player away from the table, and so must be rare.
constexpr Shape kDismissals[] = {
    {0x0043, "m"}, {0x0202, "bhiihbhii"}, {0x1005, "b"}, {0x1008}, {0x1089, "iii"}};
/// All else that the client reads; docs/protocol.md names the fields.
constexpr Shape kMessages[] = {{0x0006, "iq[i]i"}, {0x0010, "iqqi"}, {0x0016, "ii"}, {0x0039, "miis"},
    {0x0B56}, {0x1007, "6isiqhqiiqq[miijqq]", kPlayer},
    {0x1009, "6isiqhiiiqqqcc[miiijqqq]iiqiq[iq]iqiccccc", kPlayer}, {0x100D, "miijqq", kPlayer},
    {0x100E, "m"}, {0x212A, "imjii", kPlayer}, {0x212D, "mii"}, {0x212E, "i"}, {0x3001, "cc"},
    {0x3002, "cccb"}, {0x3003, "cb"}, {0x3004, "cb"}, {0x3005, "ii[iqqq]"}, {0x3006, "bqqqq"},
    {0x3007, "iiqiq"}, {0x300A, "[ih]"}, {0x300B, "bqb(iqccbccccc)"}, {0x300D, "iq"}, {0x300E, "(q)q"},
    {0x300F, "iqqi"}, {0x3010, "i"}, {0x3011, "imqqi"}, {0x3012, "iiqq"}, {0x3022, "mqiiii"}, {0x3023, "mii"},
    {0x3024, "is"}, {0x4011, "ibqqq"}, {0x4012, "(iccb)"}, {0x4013, "qqqm"}, {0x4014, "iq"},
    {0x4015, "imqqi"}, {0x4016, "mqq"}, {0x4017, "mqi[mqi]i"}, {0x600D},
    {0x7052, "hj", R"({"cur_money":900,"gold":"50"})"}, {0x7850, "j", kRedPacket}, {0x7850, "j", kRedPacket},
    {0x7850, "j", kTicketPacket}, {0x7852, "j", kBanner}, {0x7852, "j", kRichBanner}};

/// The sub-command and the `info` of web replies that may also come unasked.
constexpr std::pair<int, std::string_view> kWebReplies[] = {
    {0x1001,
        R"({"account":{"mid":5,"ssid":"s"},"user":{"nick":"Bo"},"game":{"money":7},"update":{"force":0}})"},
    {0x1002, R"({"money":100,"diamond":1,"feecard":2})"},
    {0x1003, R"({"money":100,"nick":"Bo","sex":1,"icon":1000101})"},
    {0x1005, R"({"levels":[{"level":1,"levelname":"Low|1","base_chip":10,"min_money":200,"max_money":-1}]})"},
    {0x1006, R"({"data":[{"title":"T","content":"C","btnText":"B","roleFile":"a.png","jump_code":801}]})"},
    {0x1008, R"({"data":{"item_val":1,"item_id":2,"item_name":"N","item_number":3,"item_price":4,
        "pmodes":"[512]","tipContent":"T"}})"},
    {0x2000, R"({"hallinfo":{"toolbar":[{"id":6000000,"title":"M","display":1,"enabled":1,"icon":"a.png",
        "lists":[{"id":6000002,"title":"F","display":1}]}],"appgames":[{"id":801,"title":"H","display":1}]}})"},
    {0x2110, R"({"pay_ct":{"PMODE":1,"params":{"productPrice":1}}})"},
    {0x2306, R"({"url":"http://127.0.0.1"})"},
    {0x1301, R"({"list":[{"hid":1,"name":"Lucky","money":500,"num":5},{"hid":2,"money":"70","num":2}]})"},
    {0x2100, R"({"goods":[{"gid":11,"name":"Pouch","desc":"coins","coins":500,"price":5,"pmodes":[512]},
        {"gid":12,"name":"Chest","price":30,"pmodes":[612],"qrcode":"http://127.0.0.1/q.png"}]})"},
    {0x1201, R"({"ptype":15,"goods":[{"id":5,"name":"Coins","cost":10,"ptype":15,"phone":0},
        {"id":6,"name":"Credit","cost":50,"ptype":15,"phone":1}]})"},
    {0x1202, R"({"records":[{"time":"2026-12-01","name":"Coins","cost":5,"ptype":15,"status":"done"}],
        "page":1,"pages":2})"},
    {0x1203, R"({"msg":"Done","goods":{"id":5,"name":"Coins","cost":12,"ptype":15}})"}};

/// The activity jumps of the host, which open the feature screens over the table, to meet the lists above.
constexpr std::string_view kJumps[] = {R"({"target":"store"})", R"({"target":"exchange"})",
    R"({"target":"exchange","desc":"diamond"})", R"({"target":"exchange","desc":"code"})",
    R"({"target":"redpacket"})"};

constexpr std::string_view kKeys[] = {
    "enter", "enter", "enter", "up", "up", "down", "left", "right", "right", "back", "menu"};
constexpr int kWaitsMs[] = {50, 50, 200, 200, 700, 700, 2500};

class HostileServer {
public:
    explicit HostileServer(std::string_view bytes)
        : m_input(bytes)
        , m_driver({.dataFolder = m_dataFolder.path(),
              .platform = m_input.pick(std::array{kPlatformWin32, kPlatformAndroid, kPlatformIOS}),
              .seed = m_input.below(256)})
    {
        setLogEnabled(false);
        m_driver.hurry();
        server().setTap([this](wire::Packet& packet) {
            if (m_spoilsReplies && packet.command == kWebReply)
                spoilWebReply(packet);
            return true;
        });
    }

    void run()
    {
        constexpr int kAftermathMs = 2000;
        sitDown();
        while (!m_input.atEnd() && isSound())
            step();
        m_driver.wait(kAftermathMs);
        if (m_driver.application().hasFailed() || m_driver.application().errorCount() > 0)
            throw std::runtime_error("the error screen was reached");
    }

private:
    server::PracticeServer& server() { return *m_driver.application().practiceServer(); }
    bool isSound() { return m_driver.application().isRunning() && m_driver.application().errorCount() == 0; }

    void sitDown()
    {
        m_driver.wait(500);
        m_driver.key("enter");
        m_driver.wait(100);
        const server::Table* table = server().hall().tableOf(g_UserInfo->getMid());
        if (!table)
            throw std::runtime_error("the quick start led to no table");
        m_input.mids = {g_UserInfo->getMid(), kNewcomersMid};
        for (const server::Table::Member& member : table->members())
            m_input.mids.push_back(member.account->mid);
    }

    wire::Packet webReply(int subCommand, Json reply)
    {
        auto packet = wire::PacketWriter(kWebReply).writeInt(0).writeInt(subCommand).writeInt(0);
        return packet.writeString(toJsonText(m_input.spoil(std::move(reply)))).packet();
    }

    void spoilWebReply(wire::Packet& packet)
    {
        wire::PacketReader reply(packet);
        reply.readInt();
        const int subCommand = reply.readInt();
        reply.readInt();
        packet = webReply(subCommand, Json::parse(reply.readString()));
    }

    void step()
    {
        const int choice = m_input.below(128);
        if (choice < 75) {
            server().sendToAll(m_input.packet(m_input.pick(kMessages)).bytes());
        } else if (choice < 76) {
            server().sendToAll(m_input.packet(m_input.pick(kDismissals)).bytes());
        } else if (choice < 96) {
            m_driver.key(m_input.pick(kKeys));
        } else if (choice < 114) {
            m_driver.wait(m_input.pick(kWaitsMs));
            if (m_draws && m_input.oneIn(4))
                m_driver.application().platform().renderer().readPixels();
        } else if (choice < 116) {
            const Json jump = Json::parse(m_input.pick(kJumps));
            m_driver.application().runEvent([&] { events().dispatch(NativeCMD::kOnActivityEvent, jump); });
        } else if (choice < 124) {
            const auto& [subCommand, info] = m_input.pick(kWebReplies);
            const Json reply = {{"status", 0}, {"type", 0}, {"msg", ""}, {"info", Json::parse(info)}};
            server().sendToAll(webReply(subCommand, reply).bytes());
        } else if (choice < 126) {
            m_spoilsReplies = !m_spoilsReplies;
        } else if (choice < 127) {
            server().dropConnections();
        } else {
            server().sendToAll(m_input.raw());
        }
    }

    Input m_input;
    TempFolder m_dataFolder;
    /// Texts and pictures are rasterised only for a frame that is drawn, and that is slow.
    bool m_draws = m_input.oneIn(8);
    bool m_spoilsReplies = false;
    Driver m_driver;
};

} // namespace

void attackClient(std::string_view bytes)
{
    HostileServer(bytes).run();
}

} // namespace gamehall::fuzz
