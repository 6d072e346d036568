#include "hall/common/status/MenuItem.h"

#include "VeskEngine/ui/Image.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/Highlight.h"

namespace gamehall {

MenuItem::MenuItem()
{
    setSize(kSize);
    m_normal = addCentred(kNormalFile);
    m_normal->setVisible(false);
    m_selected = addCentred(kSelectedFile);
    m_selected->setVisible(false);
    m_selected->setTransparency(0);
}

DrawingBase* MenuItem::addCentred(const ImageSource& file)
{
    auto* image = add<Image>(file);
    image->setAlign(kAlignCenter);
    return image;
}

void MenuItem::setIcon(const ImageSource& file)
{
    gamehall::destroy(m_icon);
    if (!file.empty())
        m_icon = addCentred(file);
}

void MenuItem::setFocus(bool isFocus)
{
    fadeHighlight(*m_selected, isFocus);
    fadeHighlight(*m_normal, !isFocus);
}

void MenuItem::onClick()
{
    m_record.event();
    if (m_record.autoHide)
        events().dispatch(g_Event->kStatusBarHide);
}

} // namespace gamehall
