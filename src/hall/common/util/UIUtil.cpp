#include "hall/common/util/UIUtil.h"

#include "VeskEngine/core/Runtime.h"

#include <deque>
#include <stdexcept>

namespace gamehall::UIUtil {
namespace {

/// The one toast that is up, and those that wait for its end.
class ToastSlot : public Object {
public:
    Toast* show(const ToastData& data)
    {
        // The slot is emptied first, so that the end of the replaced toast starts no other.
        gamehall::destroy(std::exchange(m_toast, nullptr));
        m_toast = own<Toast>(data, handler(this, &ToastSlot::onToastRemove));
        return m_toast;
    }

    Toast* showInTurn(const ToastData& data)
    {
        if (!m_toast)
            return show(data);
        m_waiting.push_back(data);
        return nullptr;
    }

private:
    void onToastRemove()
    {
        if (!std::exchange(m_toast, nullptr) || m_waiting.empty())
            return;
        const ToastData next = std::move(m_waiting.front());
        m_waiting.pop_front();
        show(next);
    }

    Ref<Toast> m_toast;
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
