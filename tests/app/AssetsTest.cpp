// Most screens open only on some server's word, so no run meets every asset. These tests go by the names.
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "hall/common/language/Language.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <fstream>

namespace gamehall {
namespace {

namespace fs = std::filesystem;

struct Literal {
    /// The part of the line in front of the opening quote.
    std::string lead;
    std::string text;
};

/// The string literals of the sources, but for those in comments and those that are only a pattern.
std::vector<Literal> literalsIn(const fs::path& folder)
{
    std::vector<Literal> literals;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        std::ifstream source(file.path());
        for (std::string line; file.is_regular_file() && std::getline(source, line);) {
            size_t close = 0;
            for (size_t open = line.find('"'); open < line.find("//"); open = line.find('"', close + 1)) {
                close = line.find('"', open + 1);
                if (close == std::string::npos)
                    break;
                if (line.find('{', open) > close)
                    literals.push_back({line.substr(0, open), line.substr(open + 1, close - open - 1)});
            }
        }
    }
    return literals;
}

class Assets : public HallFixture {
protected:
    /// Nothing when the literal names no asset.
    std::optional<bool> exists(const Literal& literal)
    {
        const auto& [lead, name] = literal;
        const platform::Files& files = services().files();
        if (lead.ends_with("g_Language->get(") || lead.ends_with("g_Language->format(")
            || name.starts_with("texas_") || name.starts_with("update_tips"))
            return g_Language->find(name).has_value();
        if (!name.starts_with("hall/") && !name.starts_with("games/texas/")
            && !name.starts_with("games/hall/"))
            return std::nullopt;
        if (name.ends_with(".png") || name.ends_with(".jpg"))
            return files.findImage(name, 1).has_value();
        if (name.ends_with("_pin"))
            return findSpriteSheet(name) != nullptr;
        if (name.ends_with("_layout"))
            return files.findAsset("layouts/" + name + ".json").has_value();
        if (name.find("/effect/") == std::string::npos && name.find("/music/") == std::string::npos)
            return std::nullopt;
        const std::string sound = lead.find("Numbered") == std::string::npos ? name : name + "1";
        return files.findAudio("ogg/" + sound + ".ogg") && files.findAudio("mp3/" + sound + ".mp3");
    }

    fs::path assets() { return services().files().assetFolder(); }
};

TEST_F(Assets, EveryLayoutLoadsWithItsPicturesAndTexts)
{
    const fs::path folder = assets() / "layouts";
    const auto before = footprint();
    int layouts = 0;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file())
            continue;
        ++layouts;
        SceneLoader::load(file.path().lexically_relative(folder).replace_extension().string())->destroy();
        runFrames();
        ASSERT_EQ(footprint(), before) << file;
        ASSERT_EQ(log.count("there is no text"), 0) << file;
    }
    EXPECT_GT(layouts, 0);
}

TEST_F(Assets, EveryPictureSoundSheetLayoutAndTextThatTheSourcesNameExists)
{
    // The link "test-data" leads into the repository.
    const fs::path repository =
        fs::canonical(assets().parent_path() / "test-data").parent_path().parent_path();
    int names = 0;
    for (const Literal& literal : literalsIn(repository / "src")) {
        if (const std::optional<bool> found = exists(literal)) {
            ++names;
            EXPECT_TRUE(*found) << literal.text;
        }
    }
    EXPECT_GT(names, 0);
}

} // namespace
} // namespace gamehall
