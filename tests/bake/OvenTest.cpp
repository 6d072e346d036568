#include "bake/Oven.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace gamehall::art {
namespace {

class OvenTest : public testing::Test {
protected:
    OvenTest()
    {
        put("templates/box.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}">
            <rect width="{{w}}" height="{{h}}" fill="{{fill}}"/></svg>)x");
        putKit("#f00");
        put("images/a/boxes.table",
            "# Two boxes.\nkit.png box w=6 h=4 fill=url(#paint)\nown.jpg box w=8 h=8 fill=#00f");
    }
    ~OvenTest() override { remove_all(m_root); }

    void put(const Path& name, std::string_view text)
    {
        create_directories((m_art / name).parent_path());
        writeFile(m_art / name, text);
    }

    void putKit(const std::string& colour)
    {
        put("kit/k.svg",
            R"(<svg><defs><linearGradient id="base"><stop stop-color=")" + colour
                + R"("/></linearGradient><linearGradient id="paint" href="#base"/></defs></svg>)");
    }

    int run(std::optional<Path> cache = {}) { return bake(readSources(m_art), {m_assets, std::move(cache)}); }

    /// As 0xAABBGGRR.
    uint32_t pixel(const std::string& name, int x, int y)
    {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface file(IMG_Load((m_assets / "images" / name).c_str()), SDL_FreeSurface);
        const Surface rgba(
            SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
        return static_cast<const uint32_t*>(rgba->pixels)[y * rgba->w + x];
    }

    const Path m_root =
        std::filesystem::temp_directory_path() / ("gamehall-oven-" + std::to_string(getpid()));
    const Path m_art = m_root / "art";
    const Path m_assets = m_root / "assets";
};

TEST_F(OvenTest, RedoesOnlyWhatChangedAndClearsWhatIsGone)
{
    put("sounds/a/beep.sound", "voice synth .05 sine 440\nmaster gain -6");
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(pixel("2x/a/kit.png", 11, 7), 0xFF0000FF);
    EXPECT_TRUE(exists(m_assets / "audio/ogg/a/beep.ogg"));
    EXPECT_EQ(run(), 0);

    putKit("#0f0");
    remove(m_art / "sounds/a/beep.sound");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(pixel("1x/a/kit.png", 0, 0), 0xFF00FF00);
    EXPECT_FALSE(exists(m_assets / "audio/mp3/a/beep.mp3"));

    remove(m_assets / "images/2x/a/own.jpg");
    EXPECT_EQ(run(), 1);
}

TEST_F(OvenTest, ASheetsTableFindsEachFrameAmidClearPixels)
{
    put("sheets/pin/s.table",
        "atlas a/s.png\n<?for i=1..5?>{{i}}.png box w={{i*3}} h={{9-i}} fill=#0{{i}}0000<?end?>");
    run();
    const auto table = nlohmann::json::parse(readFile(m_assets / "sheets/pin/s.json"));
    for (uint32_t i = 1; i <= 5; ++i) {
        const auto& frame = table.at(std::to_string(i) + ".png");
        const std::string file = "2x/" + frame["file"].get<std::string>();
        const int right = 2 * (frame["x"].get<int>() + frame["width"].get<int>());
        const int bottom = 2 * (frame["y"].get<int>() + frame["height"].get<int>());
        EXPECT_EQ(pixel(file, right - 1, bottom - 1), 0xFF000000 + i);
        EXPECT_EQ(pixel(file, right, bottom - 1), 0U);
        EXPECT_EQ(pixel(file, right - 1, bottom), 0U);
    }
}

TEST_F(OvenTest, AGridKeepsTheCellsThatItsTableNamesAndFillsTheRestInNameOrder)
{
    put("sheets/pin/g.table",
        "grid 3 10 20\ncell c.png 4\n<?for n=a|b|c|d?>{{n}}.png box w=6 h=8 fill=#f00<?end?>\nalias e.png "
        "b.png");
    run();
    const auto table = nlohmann::json::parse(readFile(m_assets / "sheets/pin/g.json"));
    const std::pair<const char*, std::pair<int, int>> places[] = {
        {"a.png", {2, 2}}, {"b.png", {12, 2}}, {"d.png", {22, 2}}, {"c.png", {12, 22}}, {"e.png", {12, 2}}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(std::pair(table.at(name)["x"].get<int>(), table.at(name)["y"].get<int>()), place) << name;
    EXPECT_EQ(table.size(), 5U);
}

/// Two sheets that would bake the same pixels share the first one's atlas; one that differs keeps its own.
TEST_F(OvenTest, SheetsWithTheSameFramesShareOneAtlas)
{
    for (const std::string_view name : {"one", "same", "other"}) {
        const std::string_view fill = name == "other" ? "#0f0" : "#f00";
        put(fmt::format("sheets/pin/{}.table", name),
            fmt::format("atlas a/{}.png\nx.png box w=6 h=8 fill={}\nalias y.png x.png", name, fill));
    }
    run();
    const auto fileOf = [this](std::string_view sheet) {
        const auto table =
            nlohmann::json::parse(readFile(m_assets / fmt::format("sheets/pin/{}.json", sheet)));
        return table.at("y.png")["file"].get<std::string>();
    };
    EXPECT_EQ(fileOf("one"), "a/one.png");
    EXPECT_EQ(fileOf("same"), "a/one.png");
    EXPECT_EQ(fileOf("other"), "a/other.png");
    EXPECT_FALSE(exists(m_assets / "images/1x/a/same.png"));
    EXPECT_EQ(pixel("2x/a/other.png", 5, 5), 0xFF00FF00);
}

/// Sheets that answer one name with different frames of the same pixels: each hides the frames it does not
/// use.
TEST_F(OvenTest, SheetsThatHideDifferentFramesStillShareOneAtlas)
{
    for (const std::string_view name : {"one", "two"}) {
        put(fmt::format("sheets/pin/{}.table", name),
            fmt::format("atlas a/{}.png\nwide.png box w=9 h=4 fill=#f00\nnarrow.png box w=3 h=4 fill=#f00\n"
                        "alias light.png {}.png\nhide wide.png narrow.png",
                name, name == "one" ? "wide" : "narrow"));
    }
    run();
    for (const auto& [name, width] : {std::pair("one", 9), std::pair("two", 3)}) {
        const auto table =
            nlohmann::json::parse(readFile(m_assets / fmt::format("sheets/pin/{}.json", name)));
        EXPECT_EQ(table.size(), 1U) << name;
        EXPECT_EQ(table.at("light.png")["width"].get<int>(), width) << name;
        EXPECT_EQ(table.at("light.png")["file"].get<std::string>(), "a/one.png") << name;
    }
    EXPECT_FALSE(exists(m_assets / "images/1x/a/two.png"));
}

TEST_F(OvenTest, TakesFromTheCacheWhatAnotherBuildHasBaked)
{
    const Path cache = m_root / "cache";
    run(cache);
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        writeFile(entry.path(), "cached");
    remove_all(m_assets);
    putKit("#0f0");
    run(cache);
    EXPECT_EQ(readFile(m_assets / "images/1x/a/own.jpg"), "cached");
    EXPECT_EQ(pixel("1x/a/kit.png", 0, 0), 0xFF00FF00);
}

TEST_F(OvenTest, AFaultySourceIsNamedAndFailsEveryTime)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"images/a/more.table", "x.png box w=1 h=1 fill=url(#nowhere)", "more.table: x.png"},
        {"images/a/more.table", "kit.png box w=1 h=1 fill=red", "a/kit.png has two sources"},
        {"images/a/torn.svg", "<svg width='1' height='1'><g></svg>", "torn.svg"},
        {"sounds/mute.sound", "voice nonsense", "mute.ogg"},
        {"sheets/pin/g.table",
            "grid 2 10 10\ncell a.png 1\ncell b.png 1\na.png box w=4 h=4 fill=#f00\nb.png box w=4 h=4 "
            "fill=#f00",
            "two frames in cell 1"},
        {"sheets/pin/g.table", "grid 2 10 10\na.png box w=12 h=4 fill=#f00", "a.png is larger than a cell"},
        {"sheets/pin/g.table", "alias b.png a.png\nc.png box w=1 h=1 fill=#f00", "names no frame a.png"},
        {"sheets/pin/g.table", "c.png box w=1 h=1 fill=#f00\nhide d.png",
            "the hidden name d.png is no frame"},
    };
    for (auto [name, text, message] : cases) {
        put(name, text);
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(
                [&] { run(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
        remove(m_art / name);
    }
}

} // namespace
} // namespace gamehall::art
