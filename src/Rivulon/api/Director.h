#pragma once

#include "Rivulon/api/GameScene.h"
#include "Rivulon/api/SceneEntry.h"
#include "Rivulon/scheduler.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Runtime.h"

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace gamehall {

/// Keeps the stack of scenes. The top one runs; those below it stay alive and hidden.
class Director : public Object {
public:
    /// Says which class an entry stands for. The class is constructed from the entry's data, from Data{}
    /// when the caller gives none, and without arguments when the entry has no data.
    template <std::derived_from<GameScene> Scene, class Data>
    void registerScene(const SceneEntry<Data>& entry)
    {
        m_registry.add(entry.path, std::make_shared<Factory<Scene, Data>>());
        m_plainConfigs.insert_or_assign(entry.path, SceneConfig(entry));
    }
    bool isRegistered(SceneKey scene) const { return m_registry.contains(scene.path); }

    /// Hears every scene after its run(). The hall announces it as `konSceneRun`.
    void setSceneRunListener(Callback<void(GameScene*)> listener) { m_onSceneRun = std::move(listener); }
    /// The scene that backToHall() opens.
    void setHallScene(SceneConfig hall) { m_hallScene = std::move(hall); }

    /// Opens the scene over the running one. One that is in the stack is brought to the top as it is, and the
    /// data is ignored.
    void runWithScene(const SceneConfig& config);
    template <class Data>
    void runWithScene(const SceneEntry<Data>& entry, std::type_identity_t<Data> data)
    {
        runWithScene(entry.with(std::move(data)));
    }

    /// Destroys every scene, and then opens this one.
    void replaceScene(const SceneConfig& config);
    template <class Data>
    void replaceScene(const SceneEntry<Data>& entry, std::type_identity_t<Data> data)
    {
        replaceScene(entry.with(std::move(data)));
    }

    /// Destroys the top scene and, unless told not to, runs the one below. False when the stack is empty.
    bool popScene(bool isDoRun = true);
    /// Pops until one scene is left. Every scene that comes on top on the way is run.
    void popToRootScene();
    /// Destroys every scene from the top down, and runs none.
    void clearScenes();
    /// Replaces `scene` by the hall when it is the only one, else pops to the bottom scene.
    void backToHall(SceneKey scene);

    /// Goes one step back in the running scene's history.
    void backToLastScene();
    /// Goes back to a scene of the stack or of the history; throws when it is in neither.
    void backToLastScene(const SceneConfig& config);
    /// Replaces the running scene's history, if it has one.
    void fixBackList(std::vector<SceneConfig> list);

    GameScene* getRunningScene() const;
    /// The running scene, whatever the key; checkStack() is the search.
    GameScene* getSceneByKey(SceneKey) const { return getRunningScene(); }
    bool isRunningScene(SceneKey scene) const;
    /// Whether this is the only scene in the stack.
    bool isRootScenes(SceneKey scene) const;
    bool isRootScenes(const GameScene* scene) const;
    /// The scene of the stack that has this key, or null.
    GameScene* checkStack(SceneKey scene) const;

    Scheduler& getScheduler() const { return scheduler(); }

private:
    template <class Scene, class Data>
    struct Factory final : detail::SceneFactory<Data> {
        GameScene* make([[maybe_unused]] const Data* data) const override
        {
            if constexpr (std::is_same_v<Data, NoData>)
                return create<Scene>();
            else
                return create<Scene>(data ? *data : Data{});
        }
    };
    using History = std::vector<SceneConfig>;

    GameScene* makeScene(const SceneConfig& config);
    History historyAfter(const GameScene* previous) const;
    void replaceStack(SceneConfig config, History history);
    void pushScene(GameScene& scene);
    void doSceneRun(GameScene* scene);

    detail::ModuleRegistry m_registry;
    /// How each registered scene is made again when the user goes back to it.
    std::map<std::string_view, SceneConfig> m_plainConfigs;
    std::vector<Ref<GameScene>> m_scenesStack;
    Callback<void(GameScene*)> m_onSceneRun;
    std::optional<SceneConfig> m_hallScene;
};

inline constinit Global<Director> g_Director;

} // namespace gamehall
