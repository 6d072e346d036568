// Typed ids for the four kinds of renderer object, and the count of those that are alive.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace gamehall {

enum class DrawingId : uint32_t {};
enum class ResId : uint32_t {};
enum class AnimId : uint32_t {};
enum class PropId : uint32_t {};

} // namespace gamehall

namespace gamehall::platform {

template <class Id>
struct HandlePool {
    uint32_t last = 0;
    int live = 0;
};

/// Holds one id. Ids are never used again, so a stale one matches nothing.
template <class Id>
class Handle {
public:
    explicit Handle(HandlePool<Id>& pool)
        : m_pool(&pool)
        , m_id(Id{++pool.last})
    {
        ++pool.live;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { release(); }

    Id id() const { return m_id; }
    void release()
    {
        if (m_pool)
            --std::exchange(m_pool, nullptr)->live;
    }

    std::string debugName;

private:
    HandlePool<Id>* m_pool;
    Id m_id;
};

struct HandlePools {
    HandlePool<DrawingId> drawings;
    HandlePool<ResId> resources;
    HandlePool<AnimId> anims;
    HandlePool<PropId> props;
};

} // namespace gamehall::platform
