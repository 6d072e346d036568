#include "hall/common/util/UIUtil.h"

#include "VeskEngine/core/Runtime.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace gamehall::UIUtil {
namespace {

/// The toast that is up, and the queued ones that wait for its end.
class ToastSlot : public Object {
public:
    Toast* show(const ToastData& data)
    {
        if (m_slot) {
            // A plain toast that gives way releases nothing. A queued one ends like any other: its end starts
            // the next queued record at once, which then plays beside this toast and keeps the queue going.
            if (!m_slotIsQueued)
                m_slot.reset();
            gamehall::destroy(m_toast);
        }
        return put(data, false);
    }

    Toast* showInTurn(const ToastData& data)
    {
        if (!m_slot)
            return put(data, true);
        m_waiting.push_back(data);
        return nullptr;
    }

private:
    Toast* put(const ToastData& data, bool queued)
    {
        const int id = ++m_made;
        m_slot = id;
        m_slotIsQueued = queued;
        m_toast = own<Toast>(data, handler(this, [this, id, queued] { onToastRemove(id, queued); }));
        return m_toast;
    }

    /// The end of a queued toast always moves the queue on; that of a plain one only while it holds the slot.
    void onToastRemove(int id, bool queued)
    {
        if (!m_slot || (!queued && *m_slot != id))
            return;
        m_slot.reset();
        if (m_waiting.empty())
            return;
        const ToastData next = std::move(m_waiting.front());
        m_waiting.pop_front();
        put(next, true);
    }

    /// The toast in the slot while `m_slot` names it.
    Ref<Toast> m_toast;
    std::optional<int> m_slot;
    bool m_slotIsQueued = false;
    int m_made = 0;
    std::deque<ToastData> m_waiting;
};

constinit Global<ToastSlot> s_toasts;

} // namespace

Toast* showToast(const ToastData& data)
{
    return makeGlobal(s_toasts).show(data);
}

Toast* showToast2(const ToastData& data)
{
    return makeGlobal(s_toasts).showInTurn(data);
}

std::optional<Point> getRelativePos(const DrawingBase* view, const DrawingBase* parent)
{
    if (!view)
        return {};
    if (view->getAlign() != kAlignTopLeft)
        throw std::logic_error("align is not kAlignTopLeft");
    Point sum = view->getPos();
    for (const DrawingBase* ancestor = view->getParent(); ancestor; ancestor = ancestor->getParent()) {
        sum = sum + ancestor->getPos();
        if (ancestor == parent)
            return sum;
    }
    return {};
}

Point getAbsolutePos(const DrawingBase& view)
{
    const DrawingBase* parent = view.getParent();
    return parent ? parent->convertPointToSurface(view.getPos()) : view.getPos();
}

void setAbsolutePos(DrawingBase& view, Point position)
{
    const DrawingBase* parent = view.getParent();
    view.setPos(parent ? parent->convertSurfacePointToView(position) : position);
}

} // namespace gamehall::UIUtil
