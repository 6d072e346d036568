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
    void showCode(const std::string& url);
};

} // namespace gamehall
