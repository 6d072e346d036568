#pragma once

#include "Rivulon/api/GameScene.h"

namespace gamehall {

/// A screen of one panel on the selected game's background, which Back leaves. Unless the screen has controls
/// of its own, no other key gets past it, so the screen below keeps its focus.
class FeatureScene : public GameScene {
public:
    KeyAnswer onKeyDown(int key, int action) override;

protected:
    /// The layout goes into the middle of the screen.
    explicit FeatureScene(std::string_view layout);

    /// From now on the keys but Back go on to the screen's bound controls.
    void handKeysOn() { m_handKeysOn = true; }

private:
    bool m_handKeysOn = false;
};

/// Stands behind every feature that this edition does not offer: it names the feature and says so.
class NotOfferedScene : public FeatureScene {
public:
    /// The entry's data is of no use here.
    explicit NotOfferedScene(const auto&...)
        : FeatureScene("hall/feature/not_offered_layout")
    {
    }

    void run() override;
};

} // namespace gamehall
