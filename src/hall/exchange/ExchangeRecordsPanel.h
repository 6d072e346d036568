#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Object.h"
#include "hall/exchange/ExchangeReplies.h"

#include <optional>
#include <string_view>

namespace gamehall {

class DrawingBase;
struct FocusParam;

/// The exchange's last panel: the user's past exchanges, a page at a time under a heading, with a bar that
/// Left and Right turn. It asks for its first page when it is first shown, and keeps the page that it has
/// when the next cannot be had.
class ExchangeRecordsPanel : public Object {
public:
    struct Options {
        /// The panel's node in the exchange's layout.
        DrawingBase* view = nullptr;
        Callback<void(int page)> requestPage;
        /// Up leaves the panel for the tabs.
        Callback<void()> onLeave;
        /// Shows the line of the exchange's message, by its text key, or hides it.
        Callback<void(std::string_view key)> showMessage;
        Callback<void()> hideMessage;
    };

    explicit ExchangeRecordsPanel(Options options);

    /// While it is not shown, a page that arrives is kept for later.
    void show(bool shown);
    /// Asks again for the page that could not be had. Whether it did.
    bool askAgain();
    /// Takes the focus, where there is a page to turn.
    void enter();
    /// Absent: the page could not be had.
    void showPage(std::optional<ExchangeRecordPage> page);

private:
    void onKey(const FocusParam& param);
    void buildRows();

    Options m_options;
    bool m_shown = false;
    bool m_asked = false;
    bool m_failed = false;
    ExchangeRecordPage m_records;
};

} // namespace gamehall
