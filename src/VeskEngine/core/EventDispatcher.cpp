#include "VeskEngine/core/EventDispatcher.h"

#include "VeskEngine/core/Runtime.h"

#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {
namespace {

constinit Global<EventDispatcher> s_instance;

std::pair<int64_t, std::string> stored(const EventKey& event)
{
    return {event.number, std::string(event.text)};
}

} // namespace

EventDispatcher& EventDispatcher::getInstance()
{
    return makeGlobal(s_instance);
}

void EventDispatcher::releaseInstance()
{
    releaseGlobal(s_instance);
}

void EventDispatcher::add(const EventKey& event, std::type_index signature, Object& object, MethodId method,
    std::shared_ptr<const void> callback)
{
    if (object.isDestroyed())
        return;
    auto listener =
        std::make_shared<Listener>(stored(event), signature, &object, method, std::move(callback));
    (m_dispatching ? m_tmpListener : m_listener[listener->event]).push_back(listener);
    object.whenDestroyed(*this, [this, &object] { unRegisterAllEventByTarget(&object); });
}

void EventDispatcher::remove(const EventKey& event, const Object* object, MethodId method)
{
    removeIf([&, key = stored(event)](const Listener& listener) {
        return listener.object == object && listener.method == method && listener.event == key;
    });
}

void EventDispatcher::unregister(const EventKey& event, const Object* object)
{
    removeIf([&, key = stored(event)](
                 const Listener& listener) { return listener.object == object && listener.event == key; });
}

void EventDispatcher::unRegisterAllEventByTarget(const Object* object)
{
    removeIf([&](const Listener& listener) { return listener.object == object; });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches)
{
    // The mark is for running dispatches, each of which walks its own copy of a list.
    const auto mark = [&](const auto& listener) { return listener->removed = matches(*listener); };
    for (auto& [event, listeners] : m_listener)
        std::erase_if(listeners, mark);
    std::erase_if(m_tmpListener, mark);
}

bool EventDispatcher::callListeners(
    const EventKey& event, std::type_index signature, const std::function<bool(const void*)>& call)
{
    const auto found = m_listener.find(stored(event));
    if (found == m_listener.end())
        return false;

    m_dispatching = true;
    bool ended = false;
    for (const auto& listener : Listeners(found->second)) {
        if (listener->signature != signature)
            throw std::logic_error(fmt::format("event {}{} has two signatures", event.number, event.text));
        ended = !listener->removed && call(listener->callback.get());
        if (ended)
            break;
    }
    endDispatch();
    return ended;
}

void EventDispatcher::endDispatch()
{
    // A flag, not a depth: the end of a nested dispatch lets the waiting listeners in as well. A scene that
    // is built during a key event relies on this to hear the events that follow within the same key event.
    m_dispatching = false;
    for (auto& listener : std::exchange(m_tmpListener, {}))
        m_listener[listener->event].push_back(listener);
}

EventKey EventDispatcher::getUserEvent(std::string_view tag)
{
    return {++m_userKey, tag};
}

size_t EventDispatcher::listenerCount() const
{
    size_t count = m_tmpListener.size();
    for (const auto& [event, listeners] : m_listener)
        count += listeners.size();
    return count;
}

} // namespace gamehall
