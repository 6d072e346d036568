#include "platform/storage/FileIo.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace gamehall::platform {
namespace {

namespace fs = std::filesystem;

/// Writes the bytes through to the disk and closes the descriptor.
bool writeAndClose(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            break;
        bytes.remove_prefix(written);
    }
    const bool complete = bytes.empty() && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && complete;
}

} // namespace

bool isFile(const Path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readFile(const Path& path)
{
    if (!isFile(path))
        return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const Path& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    if (writeAndClose(descriptor, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(temporary, error);
    return false;
}

bool appendToFile(const Path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::app);
    return (file << bytes).flush().good();
}

bool isInside(const Path& folder, const Path& path)
{
    // The system would cut the name at a zero byte and so open another file than the one checked.
    if (folder.empty() || path.native().find('\0') != std::string::npos)
        return false;
    std::error_code folderError;
    std::error_code pathError;
    const Path relative =
        fs::weakly_canonical(path, pathError).lexically_relative(fs::weakly_canonical(folder, folderError));
    return !folderError && !pathError && !relative.empty() && relative != "." && *relative.begin() != "..";
}

std::optional<Path> resolveInside(const Path& folder, std::string_view name)
{
    const Path path = folder / name;
    const Path plain = path.lexically_normal();
    // Both, because they differ where ".." follows a link or a zero byte.
    if (!isInside(folder, path) || (plain != path && !isInside(folder, plain)))
        return std::nullopt;
    return plain;
}

Path executableFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace gamehall::platform
