#include "VeskEngine/core/Runtime.h"

#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

Runtime* s_current = nullptr;

// A run often ends because of an error, so its objects may be in no state to end well.
void destroyAtExit(Object& object)
{
    try {
        object.destroy();
    } catch (const std::exception& error) {
        logError("while ending {}: {}", object.className(), error.what());
    }
}

} // namespace

Runtime::EventScope::EventScope()
{
    ++current().m_eventDepth;
}

Runtime::EventScope::~EventScope()
{
    Runtime& runtime = current();
    if (runtime.m_eventDepth == 1)
        runtime.releaseRetired();
    --runtime.m_eventDepth;
}

Runtime::Runtime()
{
    if (s_current)
        throw std::logic_error("a second Runtime while one is running");
    s_current = this;
}

Runtime::~Runtime()
{
    ++m_eventDepth;
    for (Object* object : liveObjectsNewestFirst()) {
        if (!object->hasOwner() && !isSingleton(*object))
            destroyAtExit(*object);
    }
    for (size_t i = m_singletons.size(); i-- > 0;) {
        if (i < m_singletons.size() && m_singletons[i].object)
            destroyAtExit(*m_singletons[i].object);
    }
    while (!m_live.empty()) {
        for (Object* object : liveObjectsNewestFirst())
            destroyAtExit(*object);
    }

    // Ordinary objects first: their members (timers, resources) may still reach a singleton as they go.
    std::vector<std::unique_ptr<Object>> singletonObjects;
    for (auto& object : m_retired) {
        if (isSingleton(*object))
            singletonObjects.push_back(std::move(object));
    }
    releaseRetired();
    while (!m_singletons.empty()) {
        const Singleton singleton = std::move(m_singletons.back());
        m_singletons.pop_back();
        singleton.unset();
        std::erase_if(singletonObjects, [&](const auto& object) { return object.get() == singleton.object; });
    }
    s_current = nullptr;
}

Runtime& Runtime::current()
{
    if (!s_current)
        throw std::logic_error("no Runtime is running");
    return *s_current;
}

std::map<std::string, int> Runtime::census() const
{
    std::map<std::string, int> counts;
    for (const auto& [object, kept] : m_live)
        ++counts[object->className()];
    return counts;
}

void Runtime::releaseGlobal(const void* name)
{
    const auto find = [&] { return std::ranges::find(m_singletons, name, &Singleton::name); };
    if (const auto found = find(); found != m_singletons.end())
        destroy(found->object);
    // Looked up again, because a dtor() may make or release other singletons.
    if (const auto found = find(); found != m_singletons.end()) {
        const Singleton singleton = std::move(*found);
        m_singletons.erase(found);
        singleton.unset();
    }
}

void Runtime::keep(std::unique_ptr<Object> object)
{
    if (object->isDestroyed()) {
        m_retired.push_back(std::move(object));
        return;
    }
    const Object* key = object.get();
    m_live.emplace(key, Kept{++m_lastSerial, std::move(object)});
}

void Runtime::retire(Object& object)
{
    // Not found when it destroys itself inside its constructor; keep() retires it then.
    if (auto entry = m_live.extract(&object))
        m_retired.push_back(std::move(entry.mapped().object));
}

void Runtime::releaseRetired()
{
    // A C++ destructor may destroy further objects.
    while (!m_retired.empty())
        std::exchange(m_retired, {}).clear();
}

bool Runtime::isSingleton(const Object& object) const
{
    return std::ranges::find(m_singletons, &object, &Singleton::object) != m_singletons.end();
}

std::vector<Object*> Runtime::liveObjectsNewestFirst() const
{
    std::vector<Object*> objects;
    objects.reserve(m_live.size());
    for (const auto& [key, kept] : m_live)
        objects.push_back(kept.object.get());
    std::ranges::sort(objects, std::greater{}, [this](Object* object) { return m_live.at(object).serial; });
    return objects;
}

} // namespace gamehall
