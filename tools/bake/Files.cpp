#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gamehall::art {

std::string readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace gamehall::art
