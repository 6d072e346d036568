#include "support/ZipFile.h"

#include "platform/storage/FileIo.h"
#include "support/TempFolder.h"

#include <sys/stat.h>
#include <zip.h>

namespace gamehall {

std::string zipOf(const std::vector<ZipItem>& items)
{
    constexpr zip_uint32_t kLinkAttributes = zip_uint32_t{S_IFLNK | S_IRWXU} << 16;
    const TempFolder folder;
    const auto file = folder.path() / "archive.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const ZipItem& item : items) {
        zip_source_t* source = zip_source_buffer(zip, item.bytes.data(), item.bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(zip, item.name.c_str(), source, 0));
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        if (item.isLink)
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, kLinkAttributes);
    }
    zip_close(zip);
    return platform::readFile(file).value();
}

} // namespace gamehall
