#include "Rivulon/TVHandler/KeyManager.h"

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/input/InputEvent.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr int kFirstAutoEntry = 90'000'000;
constexpr int kAutoBlockSize = 1000;

struct KeyCodes {
    KeyName name;
    int desktop;
    int remote;
};

// On the desktop the space bar is Menu and Q is Back. Escape is Back to scenes and dialogs only.
constexpr KeyCodes kKeyCodes[] = {
    {KLeft, platform::kDesktopLeft, kLeftKey},
    {KTop, platform::kDesktopUp, kUpKey},
    {KRight, platform::kDesktopRight, kRightKey},
    {KBottom, platform::kDesktopDown, kDownKey},
    {kEnter, platform::kDesktopEnter, kEnterKey},
    {KMenu, platform::kDesktopSpace, kMenuKey},
    {KBack, platform::kDesktopQ, kBackKey},
};

std::optional<KeyName> keyNameOf(int code)
{
    const bool desktop = platform::current().kind() == kPlatformWin32;
    for (const KeyCodes& key : kKeyCodes) {
        if (code == (desktop ? key.desktop : key.remote))
            return key.name;
    }
    return std::nullopt;
}

std::optional<int> neighbourOf(const KeyConfig& config, KeyName key)
{
    switch (key) {
    case KLeft:
        return config.left;
    case KRight:
        return config.right;
    case KTop:
        return config.top;
    case KBottom:
        return config.bottom;
    default:
        return std::nullopt;
    }
}

/// Only the view's own visibility counts, not that of its ancestors.
bool isSkipped(const KeyBinding& binding)
{
    const auto* drawing = typeOf<DrawingBase>(binding.obj);
    return drawing && (binding.ignoerCurFlag_ || !drawing->getVisible());
}

/// Whether the view ends, or has ended, with a node that holds it, such as a scene that is being destroyed.
bool isEnding(const KeyBinding& binding)
{
    for (const auto* node = typeOf<DrawingBase>(binding.obj); node; node = node->getParent()) {
        if (node->isDestroyed())
            return true;
    }
    return !binding.obj || !binding.target || binding.target->isDestroyed();
}

} // namespace

KeyManager::KeyManager()
{
    events().registerListener(kRivulonKeyHandler, this, &KeyManager::onKeyDown);
}

KeyBinding* KeyManager::addBinding(Object* view, int entry, Object& target, FocusCallback callback)
{
    const auto config = m_keysMap.find(entry);
    if (config == m_keysMap.end()) {
        logInfo("配置不存在 {}", entry);
        return nullptr;
    }
    if (checkEntery(entry)) {
        logInfo("配置已经绑定 {}", entry);
        return nullptr;
    }
    // Nothing would ever release the entry of a target that has ended.
    if (target.isDestroyed())
        return nullptr;
    target.whenDestroyed(*this, [this, ended = &target] { onTargetDestroyed(ended); });
    const auto binding =
        std::make_shared<KeyBinding>(KeyBinding{view, entry, &target, std::move(callback), config->second});
    m_keysList.emplace(entry, binding);
    return binding.get();
}

int KeyManager::addRow(const FocusRow& row, Object& target, const FocusCallback& callback,
    ScrollDirection direction, const OnBind& onBind)
{
    const int first = getAutoEntry();
    const int count = std::min(static_cast<int>(row.views.size()), kAutoBlockSize);
    for (int place = 0; place < count; ++place) {
        const int entry = first + place;
        const auto config = std::make_shared<KeyConfig>(KeyConfig{.index = place + 1, .selfEntry = entry});
        const bool horizontal = direction == kHorizontal;
        (horizontal ? config->left : config->top) = first + (place + count - 1) % count;
        (horizontal ? config->right : config->bottom) = first + (place + 1) % count;
        m_keysMap[entry] = config;
        addBinding(row.views[place], entry, target, callback);
        onBind(config->index, entry, *config);
    }
    return first;
}

void KeyManager::onTargetDestroyed(const Object* target)
{
    // A target that was only handed the focus has nothing of its own on the stack to pop.
    const bool hasFocus = m_curHandler && m_curHandler->target == target;
    if (!hasFocus || m_pushers.contains(target))
        popEntry(target);
    unBindAllByTarget(target);
    m_pushers.erase(target);
}

bool KeyManager::unBind(int entry)
{
    if (m_curHandler && m_curHandler->entry == entry)
        m_curHandler.reset();
    return m_keysList.erase(entry) > 0;
}

bool KeyManager::unBindAllByTarget(const Object* target)
{
    std::vector<int> entries;
    for (const auto& [entry, binding] : m_keysList) {
        if (binding->target == target)
            entries.push_back(entry);
    }
    for (const int entry : entries) {
        unBind(entry);
        if (entry >= kFirstAutoEntry)
            m_keysMap.erase(entry);
    }
    return !entries.empty();
}

bool KeyManager::setCurEntry(int entry, FocusEvent event)
{
    const Binding binding = findBinding(entry);
    if (!binding) {
        logInfo("没有绑定  KeyManager:setCurEntry {}", entry);
        return false;
    }
    const Binding previous = std::exchange(m_curHandler, binding);
    if (previous && event == KOnFocus)
        doCallBack(previous, KOnLoseFocus);
    doCallBack(binding, event);
    return true;
}

void KeyManager::pushEntry(int entry)
{
    if (m_curHandler && m_curHandler->entry == entry)
        return;
    m_entryStack.push_back(m_curHandler ? m_curHandler->entry : entry);
    if (const Binding binding = findBinding(entry))
        m_pushers.insert(binding->target);
    setCurEntry(entry);
}

std::optional<int> KeyManager::popEntry()
{
    // While a scene ends, its views give the focus back one after the other, and an entry of one that goes
    // later may still be on the stack; handed the focus, it would leave nothing focused once it went too.
    while (!m_entryStack.empty()) {
        const Binding binding = findBinding(m_entryStack.back());
        if (binding && !isEnding(*binding))
            break;
        m_entryStack.pop_back();
    }
    if (m_entryStack.empty())
        return std::nullopt;
    const int entry = m_entryStack.back();
    m_entryStack.pop_back();
    if (m_curHandler)
        m_pushers.extract(m_curHandler->target);
    logInfo("lastEntry .........{}", entry);
    setCurEntry(entry);
    return entry;
}

std::optional<int> KeyManager::popEntry(const Object* target)
{
    const auto belongsToTarget = [&](const Binding& binding) { return binding && binding->target == target; };
    if (belongsToTarget(m_curHandler))
        return popEntry();
    const auto found =
        std::ranges::find_if(m_entryStack, [&](int entry) { return belongsToTarget(findBinding(entry)); });
    if (found == m_entryStack.end())
        return std::nullopt;
    const int entry = *found;
    m_entryStack.erase(found);
    m_pushers.extract(target);
    if (m_entryStack.empty() || m_entryStack.back() != entry)
        return std::nullopt;
    setCurEntry(entry);
    return entry;
}

void KeyManager::setKeysMap(const KeysMap& map)
{
    m_keysMap.clear();
    for (const auto& [entry, config] : map)
        appendkeyConfig(entry, config);
}

KeysMap KeyManager::getKeysMap() const
{
    KeysMap map;
    for (const auto& [entry, config] : m_keysMap)
        map.emplace(entry, *config);
    return map;
}

void KeyManager::appendkeyConfig(int entry, const KeyConfig& config)
{
    m_keysMap[entry] = std::make_shared<KeyConfig>(config);
}

KeyConfig* KeyManager::getkeyConfig(int entry) const
{
    const auto found = m_keysMap.find(entry);
    return found == m_keysMap.end() ? nullptr : found->second.get();
}

int KeyManager::getAutoEntry()
{
    m_autoEntry = m_autoEntry ? *m_autoEntry + kAutoBlockSize : kFirstAutoEntry;
    return *m_autoEntry;
}

void KeyManager::onKeyDown(int code)
{
    logInfo("onKeyDonw1.key = {}", code);
    const std::optional<KeyName> key = keyNameOf(code);
    if (!key || !m_isRunning)
        return;
    // A callback may inject a key of its own.
    const std::optional<KeyName> outer = std::exchange(m_key, key);
    doHandler(*key);
    m_key = outer;
}

KeyManager::Binding KeyManager::findBinding(int entry) const
{
    const auto found = m_keysList.find(entry);
    return found == m_keysList.end() ? nullptr : found->second;
}

void KeyManager::doHandler(KeyName key)
{
    if (!m_curHandler)
        return;
    if (!neighbourOf(*m_curHandler->keyConfig, key)) {
        doCallBack(m_curHandler, key == kEnter ? KOnEnter : KNone);
        logInfo("no handle key");
    } else if (const std::optional<int> next = getNextEntry(key, *m_curHandler)) {
        setCurEntry(*next);
    }
}

std::optional<int> KeyManager::getNextEntry(KeyName key, const KeyBinding& from) const
{
    std::set<int> skipped;
    std::optional<int> entry = neighbourOf(*from.keyConfig, key);
    while (entry && skipped.insert(*entry).second) {
        const Binding binding = findBinding(*entry);
        if (!binding || (binding == m_curHandler && binding->ignoerCurFlag_))
            break;
        if (!isSkipped(*binding))
            return entry;
        entry = neighbourOf(*binding->keyConfig, key);
    }
    return std::nullopt;
}

void KeyManager::doCallBack(Binding binding, FocusEvent event)
{
    binding->callBack({.event = event, .entry = binding->entry, .key = m_key, .data = binding});
}

} // namespace gamehall
