#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

#include <string>

namespace gamehall {

class EditText;
struct FocusParam;

struct PhoneInputData {
    /// The number that the field starts with.
    std::string phone;
    /// Called with the number once the dialog has closed.
    Callback<void(const std::string& phone)> onConfirm;
};

/// Asks for the phone number to which the exchange sends phone credit. Enter on the field opens the input
/// method; the button takes a number of digits only, and Back leaves without one.
class PhoneInputDialog : public TVDialogBase {
public:
    explicit PhoneInputDialog(PhoneInputData data);

    using TVDialogBase::show;
    void show(const PhoneInputData& data);

    /// Digits, with at most one leading "+": what the field accepts as a number.
    static bool isPhoneNumber(std::string_view text);

private:
    void onKey(const FocusParam& param);
    void confirm();

    PhoneInputData m_data;
    Ref<EditText> m_field;
    std::string m_phone;
};

} // namespace gamehall
