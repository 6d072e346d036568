#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "Rivulon/api/SceneEntry.h"
#include "VeskEngine/ui/Node.h"

#include <vector>

namespace gamehall {

/// Base of every screen: a node on the root that fills it. A derived constructor takes the data of its
/// SceneEntry (or nothing), and makes first its controller, with own<>(), and then its view, as a child.
/// They end in the same order, with the scene's dialogs between them.
class GameScene : public Node {
public:
    GameScene();

    /// Called whenever the scene comes on top. An override calls its base.
    virtual void run();
    /// Called when another scene comes over this one, never when it is destroyed. An override calls its base.
    virtual void stop();
    bool isRunning() const { return m_isRunning && !isDestroyed(); }

    /// Asked while the scene is on top and no dialog is visible. `key` is kBackKey or one of its kin.
    virtual KeyAnswer onKeyDown(int key, int action);
    /// Asks onKeyDown(), and notes where the key found the focus.
    KeyAnswer handleKey(int key, int action);

    /// True for a scene in which a game is being played, which the hall must not disturb.
    virtual bool isGameRoom() const { return false; }
    /// Called before another screen takes the place of a game room without its own way out: the room tells
    /// its server that the player goes.
    virtual void giveUp() {}

    SceneKey getKey() const { return m_key; }
    /// The scenes through which the user came here, oldest first.
    std::vector<SceneKey> getLastScenes() const;

protected:
    /// For the back button of a developer's test scene: goes one step back in the history.
    static void onBtnClick2();
    void dtor() override;

private:
    friend class Director;

    void regainFocus();

    SceneKey m_key;
    std::vector<SceneConfig> m_lastScenesList;
    bool m_isRunning = false;
    /// Where the focus goes back to when a screen over this one has ended without giving it back. A screen
    /// opens on a key, so this is the entry that the last key of this scene found; 0 before the first.
    int m_focus = 0;
};

} // namespace gamehall
