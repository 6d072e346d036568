#include "hall/exchange/PhoneInputDialog.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/EditText.h"
#include "VeskEngine/ui/TextView.h"
#include "config/KeysConfig.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/UIUtil.h"
#include "hall/feature/FeatureLook.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr int kLongestNumber = 20;
constexpr double kDescSize = 26;

} // namespace

PhoneInputDialog::PhoneInputDialog(PhoneInputData data)
    : m_data(std::move(data))
    , m_phone(m_data.phone)
{
    DrawingBase* root = SceneLoader::load("hall/exchange/phone_input_layout");
    root->addChild(SceneLoader::load("hall/common/layout/bottom_layout"));
    setContentView(root);

    DrawingBase* desc = find("desc");
    TextView* text =
        UICreaterEx::createTextView(g_Language->get("exchange_phone_desc"), desc->getSize().width, 0,
            {.align = kAlignTop, .fontSize = kDescSize, .color = FeaturePalette::kLavender});
    text->setAlign(kAlignTop);
    desc->addChild(text);

    m_field = find<EditText>("phoneText");
    m_field->setHintText(g_Language->get("exchange_phone_hint"), FeaturePalette::kHint);
    m_field->setMaxLength(kLongestNumber);
    m_field->setInputMode(kEditBoxInputModePhoneNumber);
    m_field->setText(m_phone);
    m_field->setOnTextChange(handler(this, [this](const std::string& text) { m_phone = text; }));

    g_KeyManager->bind(find("field"), HallKeys::kPhoneNumber, this, &PhoneInputDialog::onKey);
    g_KeyManager->bind(find("confirm"), HallKeys::kPhoneConfirm, this, &PhoneInputDialog::onKey);
}

void PhoneInputDialog::show(const PhoneInputData&)
{
    show();
    g_KeyManager->pushEntry(HallKeys::kPhoneNumber);
}

bool PhoneInputDialog::isPhoneNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return !text.empty() && std::ssize(text) <= kLongestNumber
        && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void PhoneInputDialog::onKey(const FocusParam& param)
{
    const bool onField = param.entry == HallKeys::kPhoneNumber;
    onFieldKey(param, *find(onField ? "fieldLight" : "confirmLight"), onField ? m_field.get() : nullptr,
        handler(this, &PhoneInputDialog::confirm));
}

void PhoneInputDialog::confirm()
{
    if (!isPhoneNumber(m_phone)) {
        UIUtil::showToast({.msg = g_Language->get("exchange_phone_wrong")});
        return;
    }
    // The dialog ends with close(), before the exchange goes on.
    const auto onConfirm = m_data.onConfirm;
    const std::string phone = m_phone;
    close();
    onConfirm(phone);
}

} // namespace gamehall
