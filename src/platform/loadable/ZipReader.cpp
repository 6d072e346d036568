// Reads zip archives through libzip, in a library of its own that an update opens when it first unpacks.

#include "platform/loadable/ZipLibrary.h"

#include <sys/stat.h>
#include <zip.h>

namespace gamehall::platform {
namespace {

class ZipReader final : public ZipArchive {
public:
    explicit ZipReader(zip_t* zip)
        : m_zip(zip)
    {
    }
    ~ZipReader() override { zip_discard(m_zip); }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    std::optional<std::vector<Entry>> entries() override
    {
        std::vector<Entry> entries;
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(m_zip, 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t entry;
            if (zip_stat_index(m_zip, index, 0, &entry) != 0)
                return std::nullopt;
            entries.push_back({index, entry.name, entry.size, isFileOrFolder(index)});
        }
        return entries;
    }

    std::optional<std::string> read(const Entry& entry) override
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(m_zip, entry.index, 0), &zip_fclose);
        std::string bytes(entry.size, '\0');
        char surplus = 0;
        // The read at the end is the one that tests the checksum.
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)
            || zip_fread(file.get(), &surplus, 1) != 0)
            return std::nullopt;
        return bytes;
    }

private:
    bool isFileOrFolder(zip_uint64_t index) const
    {
        constexpr int kModeShift = 16;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(m_zip, index, 0, &system, &attributes) != 0)
            return false;
        const mode_t kind = (attributes >> kModeShift) & S_IFMT;
        return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
    }

    zip_t* m_zip;
};

std::unique_ptr<ZipArchive> open(const Path& archive)
{
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    return zip ? std::make_unique<ZipReader>(zip) : nullptr;
}

constexpr ZipLibrary kLibrary{.open = open};

} // namespace
} // namespace gamehall::platform

extern "C" [[gnu::visibility("default")]] const gamehall::platform::ZipLibrary* gamehall_loadable()
{
    return &gamehall::platform::kLibrary;
}
