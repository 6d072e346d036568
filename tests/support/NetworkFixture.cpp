#include "support/NetworkFixture.h"

#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketReader.h"
#include "hall/socket/HallSocketWriter.h"
#include "platform/host/LinuxHost.h"

namespace gamehall {

NetworkFixture::NetworkFixture()
{
    settings.hallServer = ServerAddress{"127.0.0.1", peer.port()};
    restartNetwork();
}

void NetworkFixture::restartNetwork(Options options)
{
    restartHall(std::move(options));
    g_TVSocket->own<HallSocketWriter>();
    g_TVSocket->own<HallSocketReader>();
}

void NetworkFixture::useLinuxHost()
{
    m_scriptedHost = services().setHost(std::make_unique<platform::LinuxHost>(services()));
}

void NetworkFixture::connect()
{
    g_TVSocket->openTVSocket();
    settle();
}

void NetworkFixture::logIn(int mid)
{
    g_UserInfo->mid = mid;
    g_UserInfo->setLoginType(1);
}

std::vector<wire::Packet> NetworkFixture::sent()
{
    return peer.takePackets();
}

void NetworkFixture::receive(int32_t cmd, const std::string& body)
{
    peer.sendBytes(wire::Packet{.command = cmd, .body = body}.bytes());
    settle();
}

void NetworkFixture::receiveWebReply(const WebCommand& cmd, const Json& reply)
{
    wire::PacketWriter packet(PHPCMD::RESPONSE_PHP_REQUEST_NEW);
    peer.send(packet.writeInt(0).writeInt(cmd.subCommand()).writeInt(0).writeString(toJsonText(reply)));
    settle();
}

bool NetworkFixture::isLoading()
{
    return g_DialogManager->getDialog(DialogConfig::TVLoadingDialog) != nullptr;
}

std::string NetworkFixture::bytes(std::string_view hex)
{
    std::string digits(hex);
    std::erase(digits, ' ');
    std::string result;
    for (size_t at = 0; at < digits.size(); at += 2)
        result += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return result;
}

} // namespace gamehall
