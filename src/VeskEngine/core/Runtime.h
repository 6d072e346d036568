#pragma once

#include "VeskEngine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gamehall {

/// A `g_` singleton: a name for an object that the Runtime owns. Declare it beside its class, as in
/// `inline constinit Global<Director> g_Director;`, and fill it with makeGlobal().
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T* get() const { return m_object; }
    operator T*() const { return m_object; }
    /// Throws while the singleton is not made.
    T* operator->() const
    {
        if (!m_object)
            detail::throwEmptyRef();
        return m_object;
    }
    T& operator*() const { return *operator->(); }

private:
    friend class Runtime;

    T* m_object = nullptr;
};

/// One run of the program: it holds the memory of every Object and owns the singletons. Ending it ends them
/// all, so a restart and every test begin clean. There is one at a time.
class Runtime {
public:
    /// Marks one engine event. Destroyed objects are released when the outermost scope closes.
    class EventScope {
    public:
        EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;
        ~EventScope();
    };

    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys the objects that nobody owns (scenes and other root nodes), then the singletons, newest
    /// first. Every singleton stays readable until the last dtor() has run.
    ~Runtime();

    static Runtime& current();

    size_t liveObjectCount() const { return m_live.size(); }
    /// The number of live objects of each class, for leak reports.
    std::map<std::string, int> census() const;

    template <class T, class... Args>
    T& makeGlobal(Global<T>& global, Args&&... args)
    {
        Singleton singleton{.name = &global, .unset = [&global] { global.m_object = nullptr; }};
        if constexpr (std::derived_from<T, Object>) {
            global.m_object = create<T>(std::forward<Args>(args)...);
            singleton.object = global.m_object;
        } else {
            auto value = std::make_shared<T>(std::forward<Args>(args)...);
            global.m_object = value.get();
            singleton.value = std::move(value);
        }
        m_singletons.push_back(std::move(singleton));
        return *global.m_object;
    }
    void releaseGlobal(const void* name);

private:
    friend class Object;

    struct Kept {
        uint64_t serial = 0;
        std::unique_ptr<Object> object;
    };
    struct Singleton {
        const void* name = nullptr;
        std::function<void()> unset;
        Object* object = nullptr;
        std::shared_ptr<void> value;
    };

    void keep(std::unique_ptr<Object> object);
    void retire(Object& object);
    void releaseRetired();
    bool isSingleton(const Object& object) const;
    std::vector<Object*> liveObjectsNewestFirst() const;

    std::unordered_map<const Object*, Kept> m_live;
    std::vector<std::unique_ptr<Object>> m_retired;
    std::vector<Singleton> m_singletons;
    uint64_t m_lastSerial = 0;
    int m_eventDepth = 0;
};

/// Makes the singleton unless it exists. T is an Object or any plain class.
template <class T, class... Args>
T& makeGlobal(Global<T>& global, Args&&... args)
{
    return global ? *global : Runtime::current().makeGlobal(global, std::forward<Args>(args)...);
}

/// Ends a singleton before the run does. This, not destroy(), is the way to end one that is an Object.
template <class T>
void releaseGlobal(Global<T>& global)
{
    Runtime::current().releaseGlobal(&global);
}

} // namespace gamehall
