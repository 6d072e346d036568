// The setters of the widgets' class defaults, gathered in one place.
#pragma once

#include "VeskEngine/ui/CheckBox.h"
#include "VeskEngine/ui/EditText.h"
#include "VeskEngine/ui/ListView.h"
#include "VeskEngine/ui/RadioButton.h"
#include "VeskEngine/ui/ScrollBar.h"
#include "VeskEngine/ui/ScrollView.h"
#include "VeskEngine/ui/Slider.h"
#include "VeskEngine/ui/Switch.h"

namespace gamehall::UIConfig {

inline void setCheckBoxImages(const ImageSource& unCheckedFile, const ImageSource& checkedFile)
{
    CheckBox::setDefaultImages(std::vector{unCheckedFile, checkedFile});
}

inline void setRadioButtonImages(const ImageSource& unCheckedFile, const ImageSource& checkedFile)
{
    RadioButton::setDefaultImages(std::vector{unCheckedFile, checkedFile});
}

// Pass `{}` to bring a built-in value back.
inline constexpr auto& setEditTextHintText = EditText::setDefaultHintText;
inline constexpr auto& setEditTextMaxClickOffset = EditText::setDefaultMaxClickOffset;
inline constexpr auto& setEditTextViewHintText = EditTextView::setDefaultHintText;
inline constexpr auto& setEditTextViewMaxClickOffset = EditTextView::setDefaultMaxClickOffset;
inline constexpr auto& setTableViewScorllBarWidth = TableView::setDefaultScrollBarWidth;
inline constexpr auto& setTableViewMaxClickOffset = TableView::setDefaultMaxClickOffset;
inline constexpr auto& setListViewScrollBarWidth = ListView::setDefaultScrollBarWidth;
inline constexpr auto& setListViewMaxClickOffset = ListView::setDefaultMaxClickOffset;
inline constexpr auto& setViewPagerScrollBarWidth = ViewPager::setDefaultScrollBarWidth;
inline constexpr auto& setViewPagerMaxClickOffset = ViewPager::setDefaultMaxClickOffset;
inline constexpr auto& setScrollViewScrollBarWidth = ScrollView::setDefaultScrollBarWidth;
inline constexpr auto& setScrollBarImage = ScrollBar::setDefaultImage;
inline constexpr auto& setScrollBarInvisibleTime = ScrollBar::setDefaultInvisibleTime;
inline constexpr auto& setScrollBarSmallestLength = ScrollBar::setDefaultSmallestLength;
inline constexpr auto& setScrollerFlippingFrames = Scroller::setDefaultFlippingFrames;
inline constexpr auto& setScrollerFlippingSpeedFactor = Scroller::setDefaultFlippingSpeedFactor;
inline constexpr auto& setScrollerFlippingOverFactor = Scroller::setDefaultFlippingOverFactor;
inline constexpr auto& setScrollerReboundFrames = Scroller::setDefaultReboundFrames;
inline constexpr auto& setScrollerUnitTurningFactor = Scroller::setDefaultUnitTurningFactor;
inline constexpr auto& setSliderImages = Slider::setDefaultImages;
inline constexpr auto& setSwitchImages = Switch::setDefaultImages;

} // namespace gamehall::UIConfig
