#pragma once

#include "hall/feature/FeatureScene.h"

namespace gamehall {

class MoveEffectAnim;
class ScrollTextView;
struct FocusParam;

/// The versions of the hall and of poker, and the game statement, which Up and Down page through.
class AboutScene : public FeatureScene {
public:
    AboutScene();

    void run() override;

private:
    void onStatementEvent(const FocusParam& param);

    Ref<MoveEffectAnim> m_focus;
    /// The statement, the privacy policy and the terms of service; only the first has an item of its own.
    std::vector<Ref<ScrollTextView>> m_texts;
};

} // namespace gamehall
