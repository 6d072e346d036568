#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "Rivulon/TVHandler/KeysConfig.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Runtime.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

namespace gamehall {

/// The seven keys of the remote, as the focus manager names them.
enum class KeyName { KLeft, KTop, KRight, KBottom, kEnter, KMenu, KBack };
using enum KeyName;

/// KNone is any key but Enter that did not move the focus because the entry has no neighbour for it.
enum class FocusEvent { KOnFocus, KOnLoseFocus, KOnEnter, KNone };
using enum FocusEvent;

struct KeyBinding;

/// What the callback of a binding is told.
struct FocusParam {
    FocusEvent event = KNone;
    int entry = 0;
    /// The key being handled; absent when the focus changed outside a key press.
    std::optional<KeyName> key;
    std::shared_ptr<const KeyBinding> data;

    /// The bound view, or null when it is no T.
    template <class T>
    T* view() const;
    /// The view's place in its autoBind row, from 1.
    int index() const;
};

struct KeyBinding {
    Ref<Object> obj;
    int entry = 0;
    Ref<Object> target;
    Callback<void(const FocusParam&)> callBack;
    /// Shared with the key map, so a change takes effect at once. It outlives the replacement of that map.
    std::shared_ptr<KeyConfig> keyConfig;
    /// The direction keys pass over the view as if it were hidden, and never bring the focus back to it.
    bool ignoerCurFlag_ = false;
};

template <class T>
T* FocusParam::view() const
{
    return typeOf<T>(data->obj);
}

inline int FocusParam::index() const
{
    return data->keyConfig->index;
}

/// The views of one autoBind row: a braced list, or any range of pointers or Refs.
struct FocusRow {
    FocusRow(std::initializer_list<Object*> list)
        : views(list)
    {
    }
    template <std::ranges::input_range Range>
    FocusRow(const Range& range)
    {
        for (Object* view : range)
            views.push_back(view);
    }

    std::vector<Object*> views;
};

/// Moves the remote's focus between views. A view is bound to a numbered entry of the key map, which names
/// its neighbours; keys that move nothing go to the current binding's callback. A target's bindings end with
/// it, and if it took the focus with pushEntry(), the focus goes back as after popEntry().
class KeyManager : public Object {
public:
    /// Called for each view of a row once it is bound, with its place (from 1), entry and live neighbours.
    using OnBind = Callback<void(int index, int entry, KeyConfig& config)>;

    KeyManager();

    /// `function` is a method of `target` or a lambda, and takes a `const FocusParam&`. Returns null, and
    /// binds nothing, when the key map lacks the entry or it is bound already.
    template <class T, class Function>
    KeyBinding* bind(Object* view, int entry, T* target, Function function)
    {
        return addBinding(view, entry, *target, handler(target, std::move(function)));
    }

    /// Binds the views to a fresh block of entries, linked in a ring, and returns the first entry.
    template <class T, class Function>
    int autoBind(const FocusRow& row, T* target, Function function, ScrollDirection direction = kHorizontal,
        const OnBind& onBind = {})
    {
        return addRow(row, *target, handler(target, std::move(function)), direction, onBind);
    }

    /// These send no focus event, and return whether anything was bound.
    bool unBind(int entry);
    bool unBindAllByTarget(const Object* target);
    bool checkEntery(int entry) const { return m_keysList.contains(entry); }

    /// 0 while nothing has the focus.
    int getCurEntry() const { return m_curHandler ? m_curHandler->entry : 0; }
    /// Whether the view that has the focus answers Menu itself.
    bool focusAnswersMenu() const { return m_curHandler && m_curHandler->keyConfig->answersMenu; }
    /// Focuses a bound entry and leaves the stack alone. False when it is not bound.
    bool setCurEntry(int entry, FocusEvent event = KOnFocus);
    /// Focuses the entry and remembers where to come back to.
    void pushEntry(int entry);
    /// Gives the focus back to the last entry remembered whose view lives on, and returns it.
    std::optional<int> popEntry();
    /// The same when the target has the focus. Otherwise its entry only leaves the stack.
    std::optional<int> popEntry(const Object* target);

    /// Existing bindings keep their neighbours.
    void setKeysMap(const KeysMap& map);
    KeysMap getKeysMap() const;
    void appendkeyConfig(int entry, const KeyConfig& config);
    /// The live neighbours of the entry in the key map, or null.
    KeyConfig* getkeyConfig(int entry) const;
    /// The start of a block of entries that nobody has used.
    int getAutoEntry();

    /// Keys are ignored until resume(); bindings and focus stay.
    void pause() { m_isRunning = false; }
    void resume() { m_isRunning = true; }

    /// Takes the platform's own key code.
    void onKeyDown(int code);

private:
    using Binding = std::shared_ptr<KeyBinding>;
    using FocusCallback = Callback<void(const FocusParam&)>;

    KeyBinding* addBinding(Object* view, int entry, Object& target, FocusCallback callback);
    int addRow(const FocusRow& row, Object& target, const FocusCallback& callback, ScrollDirection direction,
        const OnBind& onBind);
    void onTargetDestroyed(const Object* target);
    Binding findBinding(int entry) const;
    void doHandler(KeyName key);
    std::optional<int> getNextEntry(KeyName key, const KeyBinding& from) const;
    void doCallBack(Binding binding, FocusEvent event);

    std::map<int, std::shared_ptr<KeyConfig>> m_keysMap;
    std::map<int, Binding> m_keysList;
    Binding m_curHandler;
    std::vector<int> m_entryStack;
    /// Each target, once for every pushEntry() of its own that has not been popped.
    std::multiset<const Object*> m_pushers;
    std::optional<int> m_autoEntry;
    std::optional<KeyName> m_key;
    bool m_isRunning = true;
};

inline constinit Global<KeyManager> g_KeyManager;

} // namespace gamehall
