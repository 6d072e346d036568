#pragma once

#include "Rivulon/api/GameScene.h"

namespace gamehall {

class HallSceneCtr;
class HallSceneUI;
struct HallRefresh;

/// The root screen. Every other screen runs over it or, having replaced it, comes back to a new one.
class HallScene : public GameScene {
public:
    HallScene();

    /// The hall while it is the running scene, else null.
    static HallScene* running();

    HallSceneCtr* getCtr() const;
    HallSceneUI* getUI() const;

    void run() override;
    KeyAnswer onKeyDown(int key, int action) override;
    void refreshUI(const HallRefresh& data);

    /// While the newcomer guide points at a panel, Left and Right are swallowed.
    void setNewer(bool newer) { m_newer = newer; }
    static void onExit();
    static void noticeUnBindMenuBackKey();

private:
    Ref<HallSceneCtr> mCtr;
    Ref<HallSceneUI> mUI;
    bool m_newer = false;
};

} // namespace gamehall
