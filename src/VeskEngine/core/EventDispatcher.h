#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/EventId.h"
#include "VeskEngine/core/Object.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace gamehall {

/// The one event bus. Listeners hear an event in the order in which they registered, until one returns true.
/// A listener that registers during a dispatch joins when a dispatch ends, and every listener leaves when its
/// object is destroyed.
class EventDispatcher : public Object {
public:
    static EventDispatcher& getInstance();
    static void releaseInstance();

    /// `function` is a method of `object` or a lambda; it returns bool or nothing, and may leave out
    /// trailing arguments. Registered twice, it is called twice.
    template <class... Args, class T, class Function>
    void registerListener(const EventId<Args...>& event, T* object, Function function)
    {
        using Typed = Callback<bool(const Args&...)>;
        const MethodId method = identify(function);
        add(event, typeid(Typed), *object, method,
            std::make_shared<Typed>(handler(object, std::move(function))));
    }

    /// Removes every listener of the event that has this object and this method.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void unregister(const EventKey& event, const Object* object, Method method)
    {
        remove(event, object, identify(method));
    }
    /// Removes every listener of the event that has this object.
    void unregister(const EventKey& event, const Object* object);
    void unRegisterAllEventByTarget(const Object* object);

    /// Returns whether a listener ended the dispatch.
    template <class... Args>
    bool dispatch(const EventId<Args...>& event, const std::type_identity_t<Args>&... args)
    {
        using Typed = Callback<bool(const Args&...)>;
        return callListeners(event, typeid(Typed),
            [&](const void* callback) { return (*static_cast<const Typed*>(callback))(args...); });
    }

    /// A fresh id, which the tag keeps apart from the packet commands. The tag is not copied.
    EventKey getUserEvent(std::string_view tag = "TV__");

    size_t listenerCount() const;

private:
    /// The bytes of a pointer to a method; all zero for a lambda.
    using MethodId = std::array<char, sizeof(&Object::destroy)>;
    using StoredKey = std::pair<int64_t, std::string>;

    struct Listener {
        StoredKey event;
        std::type_index signature;
        const Object* object = nullptr;
        MethodId method{};
        std::shared_ptr<const void> callback;
        bool removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Function>
    static MethodId identify(const Function& function)
    {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Function>)
            std::memcpy(id.data(), &function, id.size());
        return id;
    }

    void add(const EventKey& event, std::type_index signature, Object& object, MethodId method,
        std::shared_ptr<const void> callback);
    void remove(const EventKey& event, const Object* object, MethodId method);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    bool callListeners(
        const EventKey& event, std::type_index signature, const std::function<bool(const void*)>& call);
    void endDispatch();

    static constexpr int64_t kLastEngineEvent = 10;

    std::map<StoredKey, Listeners> m_listener;
    Listeners m_tmpListener;
    int64_t m_userKey = kLastEngineEvent;
    bool m_dispatching = false;
};

/// Short for EventDispatcher::getInstance().
inline EventDispatcher& events()
{
    return EventDispatcher::getInstance();
}

/// An event id that is handed out when it is constructed: a member of a table such as `g_Event`.
template <class... Args>
struct UserEvent : EventId<Args...> {
    UserEvent()
        : EventId<Args...>(events().getUserEvent())
    {
    }
};

} // namespace gamehall
