// Libraries of our own that lie beside the program and are opened the first time that one of their jobs is
// asked for. What they link (HTTP, sound, zip, QR codes) is then not loaded at exec, and only by the runs
// that use it.
#pragma once

#include <string>

namespace gamehall::platform {

namespace detail {
/// The library's `gamehall_loadable`; null when it cannot be opened, and the reason is logged once. Any
/// thread may ask.
void* loadableEntry(const std::string& file);
} // namespace detail

/// The table of a loadable library's functions, opened at the first call; null when the library is missing.
/// `Api` names the library's file in `kFile`. The library defines
/// `extern "C" [[gnu::visibility("default")]] const Api* gamehall_loadable()`.
template <class Api>
const Api* loadable()
{
    const auto entry = reinterpret_cast<const Api* (*)()>(detail::loadableEntry(Api::kFile));
    return entry ? entry() : nullptr;
}

} // namespace gamehall::platform
