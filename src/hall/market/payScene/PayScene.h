#pragma once

#include "hall/feature/FeatureScene.h"
#include "hall/market/payScene/PaySceneData.h"
#include "wire/Json.h"

namespace gamehall {

/// Shows a product and the QR code that the user scans to pay for it.
class PayScene : public FeatureScene {
public:
    explicit PayScene(const PaySceneData& product);

private:
    void showHint(std::string_view key);
    void showCode(const std::string& url);
    /// Until the picture is here, the hint says that it is on its way; then, whether it came.
    void onCodeDownloaded(const Json& report);

    std::string m_url;
};

} // namespace gamehall
