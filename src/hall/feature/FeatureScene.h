#pragma once

#include "Rivulon/api/GameScene.h"

#include <optional>
#include <string>

namespace gamehall {

struct FeatureLook {
    /// How strongly the game's background is blurred behind the panel; absent leaves it sharp.
    std::optional<double> blur;
    /// The other keys go on to the focus, which is on the screen's own controls.
    bool hasControls = false;
};

/// A screen of one panel on the selected game's background, which Back leaves. Unless it has controls of its
/// own, no other key gets past it, so the screen below keeps its focus.
class FeatureScene : public GameScene {
public:
    KeyAnswer onKeyDown(int key, int action) override;

protected:
    /// The layout goes into the middle of the screen.
    explicit FeatureScene(std::string_view layout, FeatureLook look = {});

    /// Whether the focus is on one of the screen's controls. Until it is, no key but Back gets past the
    /// screen, so that none moves the focus of the screen below.
    virtual bool holdsFocus() const { return m_look.hasControls || m_handKeysOn; }
    /// From now on the keys but Back go on to the screen's bound controls.
    void handKeysOn() { m_handKeysOn = true; }

    /// Puts the picture behind everything, in place of the background that was there.
    void setBackground(const std::string& file);

private:
    FeatureLook m_look;
    bool m_handKeysOn = false;
    Ref<DrawingBase> m_background;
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
