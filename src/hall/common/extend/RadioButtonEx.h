#pragma once

#include "VeskEngine/ui/RadioButton.h"

namespace gamehall {

/// A radio button that tells of every setChecked() and can follow the size of the picture that it shows.
class RadioButtonEx : public RadioButton {
public:
    using OnChecked = Callback<void(RadioButtonEx& button, bool checked)>;
    using RadioButton::RadioButton;

    void setOnChecked(OnChecked callback) { m_onChecked = std::move(callback); }
    void setAutoResetSize(bool follow) { m_autoResetSize = follow; }

    /// Picture 0 is the unchecked look and picture 1 the checked one.
    Size getRealSizeByIndex(int index) const { return getImageSize(index); }
    void autoResetSize() { setSize(getRealSizeByIndex(isChecked() ? 1 : 0)); }

    void setChecked(bool checked) override
    {
        RadioButton::setChecked(checked);
        if (m_autoResetSize)
            autoResetSize();
        m_onChecked(*this, checked);
    }

private:
    OnChecked m_onChecked;
    bool m_autoResetSize = false;
};

} // namespace gamehall
