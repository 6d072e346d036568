#include "hall/help/feedback/FeedBackDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/ui/Image.h"
#include "config/Endpoints.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/QRCodeImage.h"
#include "hall/gameData/UserInfo.h"

#include <cctype>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kCodeSize = 250;

/// A nickname is the player's own text: written as it stands, an "&" or "#" in it would change the address.
std::string queryValue(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

} // namespace

FeedBackDialog::FeedBackDialog()
    : TVDialog({.title = g_Language->get("feedback_title"),
        .msg = g_Language->get("feedback_contact"),
        .btnText = g_Language->get("ok")})
{
}

std::string FeedBackDialog::address()
{
    const auto system = SystemConfig(g_ProjectConfig->verType);
    if (!system || system->FEEDBACK_URL.empty())
        return {};
    return fmt::format("{}?mid={}&nick={}&ver={}&ext={}", system->FEEDBACK_URL, g_UserInfo->getMid(),
        queryValue(g_UserInfo->nick), queryValue(g_ProjectConfig->versionName), g_ProjectConfig->appid);
}

void FeedBackDialog::ctor()
{
    TVDialog::ctor();
    // The code stands where the message dialog shows its figure.
    const Point place = mRole->getPos();
    const Size figure = mRole->getSize();
    mRole->setVisible(false);
    QRCodeImage* code =
        UICreaterEx::createQRImage("hall/feedback/moren.png", address(), kCodeSize, kCodeSize);
    code->setName("code");
    code->setPos(place.x + (figure.width - kCodeSize) / 2, place.y + (figure.height - kCodeSize) / 2);
    mRole->getParent()->addChild(code);
}

} // namespace gamehall
