// The lifetime rule of the whole program: Object, create, destroy and Ref.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace gamehall {

class Object;

template <std::derived_from<Object> T, class... Args>
T* create(Args&&... args);

namespace detail {

enum class LifeStage { Alive, Ending, Ended };

[[noreturn]] void throwEmptyRef();

} // namespace detail

/// Keeps an object that somebody else owns. It reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object)
        : m_object(object)
        , m_stage(object ? object->Object::m_stage : nullptr)
    {
    }
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other)
        : Ref(other.get())
    {
    }

    T* get() const { return m_stage && *m_stage != detail::LifeStage::Ended ? m_object : nullptr; }
    operator T*() const { return get(); }

    /// Reaching through an empty Ref is a programming error and throws.
    T* operator->() const
    {
        T* object = get();
        if (!object)
            detail::throwEmptyRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const detail::LifeStage> m_stage;
};

/// Base of nodes, scenes, dialogs and controllers: of everything that may be ended from inside one of its
/// own callbacks. It is made by create<T>() and ended by destroy(). Its memory stays until the outermost
/// engine event returns, so `this` and other plain pointers are safe to use for the rest of that event.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends the object at once: its dtor() steps run, then what it owns and what it has registered goes.
    /// Further calls do nothing.
    void destroy();
    /// True from the moment destroy() begins. A Ref still reads the object until destroy() returns.
    bool isDestroyed() const { return *m_stage != detail::LifeStage::Alive; }

    /// The name of the most derived class, without its namespace.
    std::string className() const;

    /// Makes an object that is destroyed with this one at the latest, as a scene makes its controller.
    /// Owned objects end newest first, after the owner's dtor().
    template <std::derived_from<Object> T, class... Args>
    T* own(Args&&... args)
    {
        T* object = create<T>(std::forward<Args>(args)...);
        adopt(*object);
        return object;
    }
    void adopt(Object& object);
    /// Whether another object's end will destroy this one.
    virtual bool hasOwner() const { return m_owner; }

    /// Lets a service that holds something for this object (listeners, key bindings, timers) drop it when
    /// the object is destroyed. Only the first step of each service is kept; that of an ended one is skipped.
    void whenDestroyed(Object& service, std::function<void()> step);

protected:
    Object();

    /// Second step of construction, for work that must reach an override. An override calls its base first.
    virtual void ctor() {}
    /// The steps of destroy(). An override calls its base last. Most classes need none.
    virtual void dtor() {}
    /// Ends the owned objects now, for a dtor() whose later steps must not reach them.
    void destroyOwned();

private:
    template <class T>
    friend class Ref;
    template <std::derived_from<Object> T, class... Args>
    friend T* create(Args&&... args);

    struct Cleanup {
        Ref<Object> service;
        std::function<void()> step;
    };

    static void launch(std::unique_ptr<Object> object);
    void releaseDependants();

    std::shared_ptr<detail::LifeStage> m_stage;
    Ref<Object> m_owner;
    std::vector<Ref<Object>> m_owned;
    std::vector<Cleanup> m_cleanups;
};

/// Runs the C++ constructor and then ctor(). Whoever keeps the result beyond the running event keeps a Ref.
template <std::derived_from<Object> T, class... Args>
T* create(Args&&... args)
{
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* created = object.get();
    Object::launch(std::move(object));
    return created;
}

/// Destroys the object if there is one.
void destroy(Object* object);

/// The object as a T, or null when it is none.
template <class T>
T* typeOf(Object* object)
{
    return dynamic_cast<T*>(object);
}

} // namespace gamehall
