#include "platform/host/UpdateFiles.h"

#include "platform/Loadable.h"
#include "platform/loadable/ZipLibrary.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <vector>

#include <md5.h>

namespace gamehall::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingName = ".incoming";
/// An entry is unpacked in memory.
constexpr uint64_t kMaxEntrySize = uint64_t{256} << 20;

bool isVersionRecord(const Path& name)
{
    return name.filename() == "GameConfig.json" || name == "config.json";
}

/// Collects files in a hidden folder of the target, and drops them unless they are committed.
class Staging {
public:
    explicit Staging(Path target)
        : m_target(std::move(target))
        , m_folder(m_target / kStagingName)
    {
        clear();
        std::error_code ignored;
        fs::create_directories(m_target, ignored);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging() { clear(); }

    bool add(const Path& name, const std::optional<std::string>& bytes)
    {
        m_names.insert(name.lexically_normal());
        return bytes && isInside(m_target, m_target / name) && writeFile(m_folder / name, *bytes);
    }

    bool commit() const
    {
        std::vector<Path> names(m_names.begin(), m_names.end());
        // A module must not claim its new version, even after a power cut, before the rest is in place.
        std::ranges::partition(names, std::not_fn(isVersionRecord));
        return std::ranges::all_of(names, [this](const Path& name) { return makeRoomFor(name); })
            && std::ranges::all_of(names, [this](const Path& name) { return moveIn(name); });
    }

private:
    bool makeRoomFor(const Path& name) const
    {
        std::error_code error;
        fs::create_directories((m_target / name).parent_path(), error);
        return !error && !fs::is_directory(m_target / name, error);
    }

    bool moveIn(const Path& name) const
    {
        std::error_code error;
        fs::rename(m_folder / name, m_target / name, error);
        return !error;
    }

    void clear() const
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    Path m_target;
    Path m_folder;
    std::set<Path> m_names;
};

bool staysInside(const Path& name)
{
    return name.is_relative() && std::ranges::find(name, Path("..")) == name.end();
}

/// The archive's files; nothing when one of its entries is refused.
std::optional<std::vector<ZipArchive::Entry>> listFiles(ZipArchive& zip)
{
    const auto entries = zip.entries();
    if (!entries)
        return std::nullopt;
    std::vector<ZipArchive::Entry> files;
    for (const ZipArchive::Entry& entry : *entries) {
        const Path name = entry.name;
        if (entry.size > kMaxEntrySize || !staysInside(name) || !entry.isFileOrFolder)
            return std::nullopt;
        if (name.has_filename())
            files.push_back(entry);
    }
    return files;
}

bool fitsInto(const Path& folder, const std::vector<ZipArchive::Entry>& files)
{
    uint64_t needed = 0;
    for (const ZipArchive::Entry& file : files)
        needed += file.size;
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error || needed <= space.available;
}

} // namespace

bool hasDigest(const Path& file, std::string_view md5)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    return isFile(file) && MD5File(file.c_str(), digest)
        && std::ranges::equal(std::string_view(digest), md5,
            [](char actual, unsigned char expected) { return actual == std::tolower(expected); });
}

UnzipResult unzip(const Path& archive, std::string_view md5, const Path& target, const std::stop_token& stop)
{
    if (!hasDigest(archive, md5))
        return UnzipResult::WrongDigest;
    const ZipLibrary* library = loadable<ZipLibrary>();
    const std::unique_ptr<ZipArchive> zip = library ? library->open(archive) : nullptr;
    const auto files = zip ? listFiles(*zip) : std::nullopt;
    if (!files)
        return UnzipResult::Failed;

    Staging staging(target);
    if (!fitsInto(target, *files))
        return UnzipResult::NoSpace;
    for (const ZipArchive::Entry& file : *files) {
        if (stop.stop_requested() || !staging.add(file.name, zip->read(file)))
            return UnzipResult::Failed;
    }
    return staging.commit() ? UnzipResult::Unpacked : UnzipResult::Failed;
}

bool copyFolder(const Path& source, const Path& target, const std::stop_token& stop)
{
    Staging staging(target);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end;
         entry.increment(error)) {
        const Path name = entry->path().lexically_relative(source);
        const fs::file_status status = entry->symlink_status(error);
        // What an interrupted unpack has left is no part of the update.
        if (name == kStagingName)
            entry.disable_recursion_pending();
        if (fs::is_directory(status))
            continue;
        if (stop.stop_requested() || !fs::is_regular_file(status) || !staging.add(name, readFile(*entry)))
            return false;
    }
    return !error && staging.commit();
}

} // namespace gamehall::platform
