#pragma once

#include "VeskEngine/core/Object.h"

#include <map>

namespace gamehall {

/// Finds objects by key without owning them. An entry goes with its object.
template <class Key, class T>
class WeakTable {
public:
    void set(Key key, T* object)
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second; });
        m_entries[std::move(key)] = object;
    }

    /// Null when no live object has that key.
    T* find(const Key& key) const
    {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : found->second.get();
    }

private:
    std::map<Key, Ref<T>> m_entries;
};

} // namespace gamehall
