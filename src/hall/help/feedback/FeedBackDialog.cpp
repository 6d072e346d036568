#include "hall/help/feedback/FeedBackDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/TextView.h"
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
}

} // namespace gamehall
