#include "VeskEngine/core/Object.h"

#include "VeskEngine/core/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

namespace gamehall {

using detail::LifeStage;

void detail::throwEmptyRef()
{
    throw std::logic_error("use of an object that is destroyed or was never made");
}

Object::Object()
    : m_stage(std::make_shared<LifeStage>(LifeStage::Alive))
{
}

Object::~Object()
{
    // After a constructor that threw, nobody has called destroy().
    *m_stage = LifeStage::Ended;
}

void Object::launch(std::unique_ptr<Object> object)
{
    Object& launched = *object;
    Runtime::current().keep(std::move(object));
    if (!launched.isDestroyed())
        launched.ctor();
}

void Object::destroy()
{
    if (isDestroyed())
        return;
    *m_stage = LifeStage::Ending;
    Runtime::current().retire(*this);
    dtor();
    releaseDependants();
    *m_stage = LifeStage::Ended;
}

void Object::destroyOwned()
{
    while (!m_owned.empty()) {
        const Ref<Object> owned = std::move(m_owned.back());
        m_owned.pop_back();
        gamehall::destroy(owned);
    }
}

void Object::releaseDependants()
{
    destroyOwned();
    for (const Cleanup& cleanup : std::exchange(m_cleanups, {})) {
        if (cleanup.service)
            cleanup.step();
    }
}

std::string Object::className() const
{
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void Object::adopt(Object& object)
{
    if (*m_stage == LifeStage::Ended) {
        object.destroy();
        return;
    }
    // Swept only when it is full, so that an owner of thousands does not walk them all for each new one.
    if (m_owned.size() == m_owned.capacity()) {
        std::erase_if(m_owned, [](const Ref<Object>& owned) { return !owned; });
        m_owned.reserve(2 * m_owned.size());
    }
    m_owned.emplace_back(&object);
    object.m_owner = this;
}

void Object::whenDestroyed(Object& service, std::function<void()> step)
{
    const auto sameService = [&](const Cleanup& cleanup) { return cleanup.service == &service; };
    if (std::ranges::none_of(m_cleanups, sameService))
        m_cleanups.push_back({&service, std::move(step)});
}

void destroy(Object* object)
{
    if (object)
        object->destroy();
}

} // namespace gamehall
