// Encodes QR codes through libqrencode, in a library of its own that the host opens for its first code.

#include "platform/loadable/QrLibrary.h"

#include <memory>

#include <qrencode.h>

namespace gamehall::platform {
namespace {

std::optional<QrCode> encode(const std::string& text)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return std::nullopt;
    QrCode result{code->width, std::vector<bool>(static_cast<size_t>(code->width) * code->width)};
    for (size_t module = 0; module < result.dark.size(); ++module)
        result.dark[module] = code->data[module] & 1;
    return result;
}

constexpr QrLibrary kLibrary{.encode = encode};

} // namespace
} // namespace gamehall::platform

extern "C" [[gnu::visibility("default")]] const gamehall::platform::QrLibrary* gamehall_loadable()
{
    return &gamehall::platform::kLibrary;
}
