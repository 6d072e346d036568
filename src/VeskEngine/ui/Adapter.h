// The data sources of list views. Items are numbered from 1.
//
//     list->setAdapter(create<CacheAdapter<Goods>>(viewsOf<GoodsView>(), goods));
#pragma once

#include "VeskEngine/core/DrawingBase.h"

#include <map>

namespace gamehall {

/// How an adapter tells its list that the data has changed.
class AdapterDataChangeListener {
public:
    virtual void onAppendData() {}
    virtual void onChangeData() {}
    virtual void onUpdateData(int /*index*/) {}

protected:
    ~AdapterDataChangeListener() = default;
};

/// An adapter as a list sees it, whatever its items are.
class AdapterBase : public Object {
public:
    /// The listener is the list that owns the adapter; any other has to take itself off before it ends.
    void setEventListener(AdapterDataChangeListener* listener) { m_listener = listener; }

    virtual int getCount() const = 0;
    /// Null for an index without an item.
    virtual DrawingBase* getView(int index) = 0;
    /// Takes back a view that the list no longer shows.
    virtual void releaseView(DrawingBase* view) { gamehall::destroy(view); }

protected:
    AdapterDataChangeListener* listener() const { return isDestroyed() ? nullptr : m_listener; }

private:
    AdapterDataChangeListener* m_listener = nullptr;
};

/// Makes the views of an adapter by passing each item to the constructor of `View`.
template <std::derived_from<DrawingBase> View>
auto viewsOf()
{
    return [](const auto& item) -> DrawingBase* { return create<View>(item); };
}

/// Makes a new view whenever one is asked for, and destroys what it gets back.
template <class Item>
class Adapter : public AdapterBase {
public:
    using ViewFactory = Callback<DrawingBase*(const Item&)>;

    Adapter(ViewFactory makeView, std::vector<Item> data)
        : m_makeView(std::move(makeView))
        , m_data(std::move(data))
    {
    }

    const std::vector<Item>& getData() const { return m_data; }
    int getCount() const override { return static_cast<int>(m_data.size()); }
    DrawingBase* getView(int index) override
    {
        return holds(index) ? m_makeView(m_data[index - 1]) : nullptr;
    }

    virtual void appendData(std::vector<Item> items)
    {
        std::move(items.begin(), items.end(), std::back_inserter(m_data));
        if (listener())
            listener()->onAppendData();
    }

    virtual void changeData(std::vector<Item> items)
    {
        m_data = std::move(items);
        if (listener())
            listener()->onChangeData();
    }

    /// An index without an item is ignored.
    virtual void updateData(int index, Item item)
    {
        if (!holds(index))
            return;
        m_data[index - 1] = std::move(item);
        if (listener())
            listener()->onUpdateData(index);
    }

private:
    bool holds(int index) const { return index >= 1 && index <= std::ssize(m_data); }

    ViewFactory m_makeView;
    std::vector<Item> m_data;
};

/// The views that a CacheAdapter keeps, by item number.
class ViewCache {
public:
    /// The kept view, shown again; null when there is none, or when it was out of date and is gone now.
    DrawingBase* reuse(int index);
    void keep(int index, DrawingBase* view);
    /// Hides the view, or destroys it when it is out of date.
    void release(DrawingBase* view);
    void markChanged(int index);
    void markAllChanged();
    void clear();

private:
    struct Kept {
        Ref<DrawingBase> view;
        bool changed = false;
    };

    std::map<int, Kept> m_views;
    std::map<const DrawingBase*, int> m_indexOfView;
};

/// Keeps and hides the views that it gets back, and makes one anew only after its item has changed.
template <class Item>
class CacheAdapter : public Adapter<Item> {
public:
    using Adapter<Item>::Adapter;

    DrawingBase* getView(int index) override
    {
        DrawingBase* view = m_cache.reuse(index);
        if (!view) {
            view = Adapter<Item>::getView(index);
            m_cache.keep(index, view);
        }
        return view;
    }

    void releaseView(DrawingBase* view) override { m_cache.release(view); }

    void changeData(std::vector<Item> items) override
    {
        m_cache.markAllChanged();
        Adapter<Item>::changeData(std::move(items));
    }

    void updateData(int index, Item item) override
    {
        m_cache.markChanged(index);
        Adapter<Item>::updateData(index, std::move(item));
    }

    /// Makes every view. They are visible at the root until a list takes them.
    void perloadAll()
    {
        for (int index = 1; index <= this->getCount(); ++index)
            getView(index);
    }

protected:
    void dtor() override
    {
        m_cache.clear();
        Adapter<Item>::dtor();
    }

private:
    ViewCache m_cache;
};

} // namespace gamehall
