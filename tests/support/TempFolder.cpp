#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace gamehall {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "gamehall-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_path = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace gamehall
