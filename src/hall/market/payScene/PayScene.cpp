#include "hall/market/payScene/PayScene.h"

#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/ui/UrlImage.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/ui/Message.h"
#include "hall/feature/FeatureLook.h"

namespace gamehall {
namespace {

constexpr double kFontSize = 30;
constexpr double kTextWidth = 500;
constexpr double kBackgroundBlur = 8;

} // namespace

PayScene::PayScene(const PaySceneData& product)
    : FeatureScene("hall/market/pay_scene_layout", {.blur = kBackgroundBlur})
{
    const auto show = [this](std::string_view view, std::string text) {
        setFittedText(*find<Text>(view), std::move(text), kFontSize, kTextWidth);
    };
    show("name", g_Language->format("shop_show_name", product.name));
    show("amount", g_Language->format("shop_show_price", priceText(product.amount)));
    showHint("pay_code_loading");
    // The hint promises a code only once its picture is here.
    events().registerListener(kOnHttpDownloadImage, this, &PayScene::onCodeDownloaded);

    if (!product.qrcode.empty()) {
        showCode(product.qrcode);
        return;
    }
    events().registerListener(PHPCMD::PHP_GETMENDRAQRCODE, this,
        [this](const Json& reply) { showCode(checkstring(field(field(reply, "info"), "url"))); });
    // The code is made for the product's preferred way of paying.
    Json request = {{"gid", product.gid}};
    if (!product.pmodes.empty())
        request["pmode"] = product.pmodes.front();
    g_TVSocket->sendMsg(PHPCMD::PHP_GETMENDRAQRCODE, std::move(request),
        {.onBackClick = handler(this, [this] { showHint("pay_no_code"); })});
}

void PayScene::showHint(std::string_view key)
{
    find<Text>("hint")->setTextToFit(g_Language->get(key));
}

void PayScene::showCode(const std::string& url)
{
    m_url = url;
    DrawingBase* frame = find("code");
    frame->removeAllChildren();
    auto* code = frame->add<UrlImage>("hall/market/code_1.png", url);
    code->setFillParent(true, true);
    if (url.empty())
        showHint("pay_no_code");
    else if (code->isLoaded())
        showHint("pay_scan");
}

void PayScene::onCodeDownloaded(const Json& report)
{
    if (m_url.empty() || checkstring(field(report, "mUrl")) != m_url)
        return;
    showHint(ImageCacheManager::downloadedUrl(report) ? "pay_scan" : "pay_code_failed");
}

} // namespace gamehall
