#pragma once

#include "VeskEngine/core/Callback.h"

namespace gamehall {

/// A dialog that tells its opener when it has closed. One that goes with its scene tells nobody.
template <class Dialog>
class WithCloseCallBack : public Dialog {
public:
    using Dialog::Dialog;

    /// Called last: the dialog is gone by then, and the focus is back where it was.
    void setCloseCallBack(Callback<void()> callBack) { m_callFunc = std::move(callBack); }

    void close() override
    {
        Dialog::close();
        std::exchange(m_callFunc, nullptr)();
    }

private:
    Callback<void()> m_callFunc;
};

} // namespace gamehall
