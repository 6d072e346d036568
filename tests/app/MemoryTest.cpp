// What giving memory back to the system may take, and what it must leave.
#include "app/Memory.h"
#include "support/TempFolder.h"

#include <fstream>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace gamehall {
namespace {

constexpr size_t kPages = 8;

/// A file mapped as the dynamic loader maps a library's parts, each page of it read or written.
class Mapped {
public:
    Mapped(const std::filesystem::path& file, int protection, bool written)
        : m_size(kPages * static_cast<size_t>(sysconf(_SC_PAGESIZE)))
    {
        const int descriptor = open(file.c_str(), O_RDONLY);
        m_pages = static_cast<char*>(
            mmap(nullptr, m_size, written ? PROT_READ | PROT_WRITE : protection, MAP_PRIVATE, descriptor, 0));
        close(descriptor);
        if (m_pages == MAP_FAILED)
            throw std::runtime_error("the file cannot be mapped");
        for (size_t at = 0; at < m_size; at += m_size / kPages) {
            if (written)
                m_pages[at] = 'w';
            else
                static_cast<void>(*static_cast<volatile char*>(&m_pages[at]));
        }
        // As the loader leaves a library's tables once it has relocated them.
        if (written)
            mprotect(m_pages, m_size, protection);
    }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped() { munmap(m_pages, m_size); }

    std::string firsts() const
    {
        std::string bytes;
        for (size_t at = 0; at < m_size; at += m_size / kPages)
            bytes += m_pages[at];
        return bytes;
    }
    int64_t resident() const
    {
        for (const FileMapping& mapping : fileMappings()) {
            if (mapping.start == reinterpret_cast<uintptr_t>(m_pages))
                return mapping.resident;
        }
        throw std::runtime_error("the mapping is not listed");
    }

private:
    size_t m_size;
    char* m_pages;
};

/// A page given back is read again from the file: one that was written into would lose what was written, as a
/// library's relocated tables would, and code is read again by the frame that next compiles a program.
TEST(Memory, GivesBackTheReadOnlyFilesPagesThatHoldOnlyTheFileAndAreNoCode)
{
    const TempFolder folder;
    const auto file = folder.path() / "pages";
    std::ofstream(file, std::ios::binary)
        << std::string(kPages * static_cast<size_t>(sysconf(_SC_PAGESIZE)), 'f');
    const Mapped constants(file, PROT_READ, false);
    const Mapped code(file, PROT_READ | PROT_EXEC, false);
    const Mapped relocated(file, PROT_READ, true);
    const Mapped data(file, PROT_READ | PROT_WRITE, true);

    returnReadOnlyFilePages();

    EXPECT_EQ(constants.resident(), 0);
    EXPECT_GT(code.resident(), 0);
    EXPECT_EQ(relocated.firsts(), std::string(kPages, 'w'));
    EXPECT_EQ(data.firsts(), std::string(kPages, 'w'));
    EXPECT_EQ(constants.firsts(), std::string(kPages, 'f'));
}

} // namespace
} // namespace gamehall
