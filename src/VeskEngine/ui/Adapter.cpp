#include "VeskEngine/ui/Adapter.h"

namespace gamehall {

DrawingBase* ViewCache::reuse(int index)
{
    const auto found = m_views.find(index);
    if (found == m_views.end())
        return nullptr;
    const Kept kept = found->second;
    if (kept.view && !kept.changed) {
        kept.view->setVisible(true);
        return kept.view;
    }
    m_views.erase(found);
    m_indexOfView.erase(kept.view);
    destroy(kept.view);
    return nullptr;
}

void ViewCache::keep(int index, DrawingBase* view)
{
    if (!view)
        return;
    m_views[index] = {view};
    m_indexOfView[view] = index;
}

void ViewCache::release(DrawingBase* view)
{
    if (!view)
        return;
    view->setVisible(false);
    const auto found = m_indexOfView.find(view);
    if (found == m_indexOfView.end())
        return;
    const auto kept = m_views.find(found->second);
    if (kept != m_views.end() && kept->second.view == view && kept->second.changed) {
        m_views.erase(kept);
        m_indexOfView.erase(found);
        destroy(view);
    }
}

void ViewCache::markChanged(int index)
{
    if (const auto found = m_views.find(index); found != m_views.end())
        found->second.changed = true;
}

void ViewCache::markAllChanged()
{
    for (auto& [index, kept] : m_views)
        kept.changed = true;
}

void ViewCache::clear()
{
    m_indexOfView.clear();
    for (const auto& [index, kept] : std::exchange(m_views, {}))
        destroy(kept.view);
}

} // namespace gamehall
