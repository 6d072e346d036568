#include "hall/help/feedback/FeedBackDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/TextView.h"
#include "config/Endpoints.h"
#include "config/KeysConfig.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/QRCodeImage.h"
#include "hall/gameData/UserInfo.h"

#include <cctype>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kCodeSize = 250;
constexpr double kCodeMargin = 28;
/// What the message box gives up for the code.
constexpr double kMessageInset = 240;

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

/// A phone that scans the code cannot open a page of the machine's own loopback, so such a page is no page.
bool isLoopback(std::string_view server)
{
    const size_t start = server.find("://");
    std::string_view host = server.substr(start == std::string_view::npos ? 0 : start + 3);
    host = host.substr(0, host.find('/'));
    if (host.starts_with('[')) {
        host = host.substr(1, host.find(']') - 1);
    } else if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    return host == "localhost" || host.ends_with(".localhost") || host.starts_with("127.") || host == "::1"
        || host == "0.0.0.0" || host.empty();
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
    if (!system || system->FEEDBACK_URL.empty() || isLoopback(system->FEEDBACK_URL))
        return {};
    return fmt::format("{}?mid={}&nick={}&ver={}&ext={}", system->FEEDBACK_URL, g_UserInfo->getMid(),
        queryValue(g_UserInfo->nick), queryValue(g_ProjectConfig->versionName), g_ProjectConfig->appid);
}

void FeedBackDialog::ctor()
{
    TVDialog::ctor();
    // The code takes the place of the figure, inside the box on the left, and the message moves over.
    mRole->setVisible(false);
    DrawingBase* box = find("bg");
    DrawingBase* textBg = find("text_bg");
    const Size area = textBg->getSize();
    textBg->setSize(area.width - kMessageInset, area.height);
    textBg->setPos(textBg->getPos().x + kMessageInset / 2, textBg->getPos().y);
    mTextView->setSize(mTextView->getSize().width - kMessageInset, mTextView->getSize().height);
    DrawingBase* button = find("dialog_button");
    button->setPos(button->getPos().x + kMessageInset / 2, button->getPos().y);
    refreshUI(TVDialogData{.msg = g_Language->get("feedback_contact")});

    QRCodeImage* code =
        UICreaterEx::createQRImage("hall/feedback/moren.png", address(), kCodeSize, kCodeSize);
    code->setName("code");
    code->setPos(kCodeMargin, (box->getSize().height - kCodeSize) / 2);
    box->addChild(code);
    // The picture holds the remote's focus while the dialog shows, so that nothing behind it looks chosen;
    // the focus goes back when the dialog ends. OK and Back are the dialog's own keys.
    g_KeyManager->bind(code, HallKeys::kFeedbackPicture, this, [](const FocusParam&) {});
    g_KeyManager->pushEntry(HallKeys::kFeedbackPicture);
}

} // namespace gamehall
