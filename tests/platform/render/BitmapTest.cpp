#include "platform/render/Bitmap.h"

#include "platform/render/DrawList.h"
#include "platform/render/FreeingThread.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureStore.h"
#include "platform/storage/FileIo.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <set>
#include <span>
#include <thread>

namespace gamehall::platform {
namespace {

using namespace std::string_literals;

struct PictureFiles : testing::Test {
    Path write(const std::string& bytes)
    {
        Path file = folder.path() / "picture";
        writeFile(file, bytes);
        return file;
    }

    /// Finds the picture named N as N.png in the folder.
    PictureStore::Finder numberedFiles() const
    {
        return [this](const std::string& name, int) {
            return PictureFile{folder.path() / (name + ".png"), 1};
        };
    }

    /// Pictures 0 to `count` - 1, loaded while a screen is being made after the first frame.
    static std::vector<Picture> loadForAScreen(PictureStore& store, int count)
    {
        store.trim();
        store.decodeOnThreadsUntilDrawn();
        std::vector<Picture> pictures;
        for (int index = 0; index < count; ++index)
            pictures.push_back(store.load(fmt::to_string(index), std::nullopt, 1));
        return pictures;
    }

    /// The frame header of a grey JPEG that is 1 wide and 2 high.
    const std::string jpegFrame = "\xFF\xC0\0\x0B\x08\0\x02\0\x01\x01\x01\x11\0"s;
    TempFolder folder;
};

TEST_F(PictureFiles, AJpegIsDecoded)
{
    const std::string quantisation = "\xFF\xDB\0\x43\0"s + std::string(64, '\x01');
    // One code of one bit for the symbol 0, which makes every block a flat middle grey.
    const auto huffman = [](char kind) { return "\xFF\xC4\0\x14"s + kind + '\x01' + std::string(16, '\0'); };
    const std::string scan = "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;

    const auto bitmap = Bitmap::load(
        write("\xFF\xD8" + quantisation + "\xFF" + jpegFrame + huffman('\0') + huffman('\x10') + scan));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 1);
    EXPECT_EQ(bitmap->pixels, decltype(bitmap->pixels)(2, Pixel{128, 128, 128, 255}));
}

TEST_F(PictureFiles, ASizeCountsOnlyWhereTheDecoderWouldReadIt)
{
    const std::string pngSignature = "\x89PNG\r\n\x1A\n";
    const std::string oneByTwo = "\0\0\0\x01\0\0\0\x02"s;
    const std::pair<std::string, bool> cases[] = {
        {pngSignature + "\0\0\0\rIHDR"s + oneByTwo, true},
        {pngSignature + "\0\0\0\rjunk"s + oneByTwo, false},
        {pngSignature + "\0\0\0\rIHDR\0\0\x20\0\0\0\x20\0"s, false},
        {"\xFF\xD8\xFF\xFE\0\x04hi"s + jpegFrame, true},
        // A long comment before the size.
        {"\xFF\xD8\xFF\xFE\x17\x72"s + std::string(0x1770, 'c') + jpegFrame, true},
        {"\xFF\xD8no\0\x04hi"s + jpegFrame, false},
        {"\xFF\xD8\xFF\xD0\0\x04hi"s + jpegFrame, false},
        {"\xFF\xD8\xFF\xFF\xFF", false},
    };
    for (const auto& [bytes, accepted] : cases)
        EXPECT_EQ(readPictureHeader(write(bytes)).has_value(), accepted) << testing::PrintToString(bytes);
}

/// A file may hold only a part of the picture, and say where it lies; a place that would not hold the file is
/// not believed, nor one that comes after the pixels.
TEST_F(PictureFiles, ACroppedFileSaysWhereItLiesOnTheWholePicture)
{
    const std::string header = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x02\x08\x06\0\0\0crc!"s;
    const auto chunk = [](const std::string& name, const std::string& body) {
        const auto length = static_cast<uint32_t>(body.size());
        return std::string{'\0', '\0', static_cast<char>(length >> 8), static_cast<char>(length)} + name
            + body + "crc!";
    };
    const auto place = [](char wide, char high, char left, char top) {
        return std::string{0, 0, 0, wide, 0, 0, 0, high, 0, 0, 0, left, 0, 0, 0, top};
    };
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {chunk("caNv", place(10, 9, 6, 7)), {10, 9, 6, 7}},
        {chunk("tEXt", "a=b") + chunk("caNv", place(10, 9, 0, 0)), {10, 9, 0, 0}},
        {chunk("tEXt", "a=" + std::string(6000, 'b')) + chunk("caNv", place(10, 9, 6, 7)), {10, 9, 6, 7}},
        {chunk("caNv", place(10, 9, 7, 0)), {4, 2, 0, 0}},
        {chunk("caNv", place(0, 0, 0, 0)), {4, 2, 0, 0}},
        {chunk("caNv", place(10, 9, 1, 1).substr(4)), {4, 2, 0, 0}},
        {chunk("IDAT", "xx") + chunk("caNv", place(10, 9, 1, 1)), {4, 2, 0, 0}},
        {"", {4, 2, 0, 0}},
    };
    for (const auto& [chunks, whole] : cases) {
        const auto read = readPictureHeader(write(header + chunks));
        ASSERT_TRUE(read) << testing::PrintToString(chunks);
        EXPECT_EQ((std::array{read->wholeWidth, read->wholeHeight, read->left, read->top}), whole)
            << testing::PrintToString(chunks);
        EXPECT_EQ(std::pair(read->width, read->height), std::pair(4, 2));
    }
}

/// A packed sheet's file says, for each frame, what part of the whole it holds and where; frames that would
/// reach beyond the whole or the file are not believed, and then none is.
TEST_F(PictureFiles, APackedSheetSaysWhereEachFramesInkLies)
{
    const std::string header = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x02\x08\x06\0\0\0crc!"s;
    const auto chunk = [](const std::vector<int>& numbers) {
        std::string body;
        for (const int number : numbers)
            body += std::string{0, 0, 0, static_cast<char>(number)};
        return std::string{'\0', '\0', '\0', static_cast<char>(body.size())} + "frAm" + body + "crc!";
    };
    using Frames = std::vector<PictureHeader::PackedFrame>;
    const Frames two{{{0, 0, 5, 4}, {1, 1, 3, 3}, 0, 0}, {{5, 0, 10, 4}, {6, 0, 6, 0}, 3, 0}};
    const std::pair<std::string, Frames> cases[] = {
        {chunk({10, 9, 0, 0, 5, 4, 1, 1, 2, 2, 0, 0, 5, 0, 5, 4, 6, 0, 0, 0, 3, 0}), two},
        // A frame's part that does not fit in the file, one beyond the whole, an empty frame, a short record.
        {chunk({10, 9, 0, 0, 5, 4, 1, 1, 2, 2, 3, 0}), {}},
        {chunk({10, 9, 8, 0, 5, 4, 1, 1, 2, 2, 0, 0}), {}},
        {chunk({10, 9, 0, 0, 0, 4, 1, 1, 2, 2, 0, 0}), {}},
        {chunk({10, 9, 0, 0, 5, 4, 1, 1, 2, 2, 0}), {}},
    };
    for (const auto& [chunks, frames] : cases) {
        const auto read = readPictureHeader(write(header + chunks));
        ASSERT_TRUE(read) << testing::PrintToString(chunks);
        ASSERT_EQ(read->packedFrames.size(), frames.size()) << testing::PrintToString(chunks);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(read->packedFrames[i].frame, frames[i].frame);
            EXPECT_EQ(read->packedFrames[i].kept, frames[i].kept);
            EXPECT_EQ(std::pair(read->packedFrames[i].fileLeft, read->packedFrames[i].fileTop),
                std::pair(frames[i].fileLeft, frames[i].fileTop));
        }
        EXPECT_EQ(std::pair(read->wholeWidth, read->wholeHeight),
            frames.empty() ? std::pair(4, 2) : std::pair(10, 9));
    }
}

TEST_F(PictureFiles, ADrawingInDisguiseIsNotRendered)
{
    std::string comment = R"(<svg width="3000" height="3000"><rect width="9" height="9"/></svg>)";
    comment.resize(0x0101 - 2, ' ');
    for (const std::string marker : {"\xFF\xFE", "no"})
        EXPECT_FALSE(Bitmap::load(write("\xFF\xD8" + marker + "\x01\x01" + comment + jpegFrame))) << marker;
}

/// A red ramp across four pixels, as a texture's linear sampling reads it at the centres of three.
/// The pixels are taken a block at a time: a single clear one counts wherever it lies, in the last and
/// shorter block too.
TEST(Opacity, OneTranslucentPixelAnywhereMakesAPictureTranslucent)
{
    Bitmap picture(67, 40, {.b = 9, .g = 8, .r = 7, .a = 255});
    EXPECT_TRUE(picture.isOpaque());
    EXPECT_TRUE(Bitmap().isOpaque());
    for (const size_t place : {size_t{0}, size_t{1023}, size_t{1024}, picture.pixels.size() - 1}) {
        Bitmap spoilt = picture;
        spoilt.pixels[place].a = 254;
        EXPECT_FALSE(spoilt.isOpaque()) << place;
    }
}

TEST(Resampling, EachPixelBlendsTheTwoNearestToItsCentre)
{
    Bitmap ramp(4, 2);
    for (int x = 0; x < 4; ++x)
        ramp.at(x, 0) = ramp.at(x, 1) = {.r = static_cast<uint8_t>(60 * x), .a = 255};
    const Bitmap shrunk = ramp.resampled(3, 1);
    ASSERT_EQ(shrunk.pixels.size(), 3U);
    const int reds[] = {10, 90, 170};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(shrunk.at(x, 0).r, reds[x]) << x;
        EXPECT_EQ(shrunk.at(x, 0).a, 255) << x;
    }
    EXPECT_EQ(ramp.resampled(4, 2).pixels, ramp.pixels);

    // Wide enough that whole rows are blended in blocks and a rest: each pixel of a row is the same.
    Bitmap stripes(40, 2);
    for (int x = 0; x < 40; ++x) {
        stripes.at(x, 0) = {.b = 40, .r = 0, .a = 255};
        stripes.at(x, 1) = {.b = 40, .r = 240, .a = 255};
    }
    const Bitmap grown = stripes.resampled(30, 3);
    ASSERT_EQ(grown.pixels.size(), 90U);
    const int rowReds[] = {0, 120, 240};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 30; ++x) {
            const Pixel expected{.b = 40, .r = static_cast<uint8_t>(rowReds[y]), .a = 255};
            EXPECT_EQ(grown.at(x, y), expected) << x << "," << y;
        }
    }
}

/// A screen between the two densities of the files gets textures of its own pixels, at the same layout size.
TEST_F(PictureFiles, APictureForADenserScreenIsDecodedAtTheScreensScale)
{
    Bitmap pixels(4, 4, {.r = 200, .a = 255});
    const Path file = folder.path() / "card@2x.png";
    ASSERT_TRUE(pixels.savePng(file));

    const auto cases = {std::tuple(1.5, 3, 2.0), std::tuple(2.0, 4, 2.0), std::tuple(3.0, 4, 2.0)};
    for (const auto& [scale, side, extent] : cases) {
        PictureStore store(
            [&](const std::string&, int) {
                return PictureFile{file, 2};
            },
            PictureStore::Decoding::WhenDrawn);
        const Picture picture = store.load("card", std::nullopt, scale);
        ASSERT_TRUE(picture.texture);
        EXPECT_EQ(picture.texture->width, side) << scale;
        EXPECT_EQ(picture.extent.width, extent) << scale;
        const Bitmap painted = picture.texture->paint();
        EXPECT_EQ(painted.width, side) << scale;
        EXPECT_EQ(painted.pixels,
            decltype(painted.pixels)(static_cast<size_t>(side * side), Pixel{.r = 200, .a = 255}));
    }
}

/// Read at another size straight from the file, a picture has the pixels that it has when it is read whole
/// and resampled afterwards, in every row, shrunk, enlarged or at its own size.
TEST_F(PictureFiles, APictureReadAtAnotherSizeIsTheWholeOneResampled)
{
    Bitmap pixels(9, 7);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const auto alpha = static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 37 * (x + y) % 256);
            pixels.at(x, y) = {static_cast<uint8_t>(28 * x), static_cast<uint8_t>(36 * y),
                static_cast<uint8_t>(x * y * 7 % 256), alpha};
        }
    }
    const Path file = folder.path() / "ramp.png";
    ASSERT_TRUE(pixels.savePng(file));
    const auto whole = Bitmap::load(file);
    ASSERT_TRUE(whole);

    for (const auto& [width, height] : {std::pair(5, 3), std::pair(4, 7), std::pair(9, 2), std::pair(1, 1),
             std::pair(13, 11), std::pair(9, 7)}) {
        const auto direct = Bitmap::load(file, width, height);
        ASSERT_TRUE(direct) << width << "x" << height;
        EXPECT_EQ(direct->width, width);
        EXPECT_EQ(direct->pixels, whole->resampled(width, height).pixels) << width << "x" << height;
    }
    EXPECT_FALSE(Bitmap::load(folder.path() / "missing.png", 2, 2));
}

/// A large picture is resampled by a few threads, each taking a band of rows. Its rows are each of one
/// colour, so that every new row, at the edges of the bands too, must be what a picture one pixel wide with
/// the same rows gives, whether it is resampled in memory or read at the new size from its file.
TEST_F(PictureFiles, ALargePictureResampledInBandsHasEveryRowItsOwn)
{
    constexpr int kWidth = 1600;
    constexpr int kHeight = 1200;
    Bitmap rows(kWidth, kHeight);
    Bitmap column(1, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        column.at(0, y) = {
            static_cast<uint8_t>(y * 7), static_cast<uint8_t>(y), static_cast<uint8_t>(y * 13), 255};
        std::fill_n(&rows.at(0, y), kWidth, column.at(0, y));
    }
    const Path file = folder.path() / "rows.png";
    ASSERT_TRUE(rows.savePng(file));

    for (const auto& [width, height] : {std::pair(1200, 900), std::pair(1100, 1199), std::pair(1700, 1300)}) {
        const Bitmap expected = column.resampled(1, height);
        const auto direct = Bitmap::load(file, width, height);
        ASSERT_TRUE(direct);
        for (const Bitmap& bitmap : {rows.resampled(width, height), *direct}) {
            ASSERT_EQ(bitmap.width, width);
            ASSERT_EQ(bitmap.height, height);
            for (int y = 0; y < height; ++y) {
                const auto row = std::span(&bitmap.at(0, y), static_cast<size_t>(width));
                ASSERT_TRUE(std::ranges::all_of(row, [&](Pixel pixel) { return pixel == expected.at(0, y); }))
                    << width << "x" << height << ", row " << y;
            }
        }
    }
}

/// A screen that loads many large pictures at once has them decoded a few at a time, however many it loads,
/// and each still shows its own file; those given up before their turn, and a store that goes with some still
/// waiting, cost nothing.
TEST_F(PictureFiles, ManyPicturesLoadedAtOnceAreDecodedAFewAtATime)
{
    constexpr int kPictures = 24;
    constexpr int kSide = 300;
    const auto colourOf = [](int index) { return Pixel{.g = static_cast<uint8_t>(10 * index), .a = 255}; };
    for (int index = 0; index < kPictures; ++index)
        ASSERT_TRUE(
            Bitmap(kSide, kSide, colourOf(index)).savePng(folder.path() / fmt::format("{}.png", index)));
    const auto threads = [] {
        return std::distance(
            std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
    };

    const auto before = threads();
    std::vector<Picture> pictures;
    {
        PictureStore store(
            [&](const std::string& name, int) {
                return PictureFile{folder.path() / (name + ".png"), 1};
            },
            PictureStore::Decoding::WhenLoaded);
        for (int index = 0; index < kPictures; ++index)
            pictures.push_back(store.load(fmt::to_string(index), std::nullopt, 1));
        // Before the first frame, a few more than later help.
        EXPECT_LE(threads() - before, 6);

        for (int index = 0; index < kPictures; index += 2) {
            const Bitmap painted = std::exchange(pictures[index].texture->paint, nullptr)();
            EXPECT_EQ(painted.width, kSide);
            EXPECT_EQ(painted.at(kSide - 1, kSide - 1), colourOf(index)) << index;
        }
        for (int index = 1; index < kPictures; index += 4)
            pictures[index] = {};
    }
    for (int index = 3; index < kPictures; index += 4)
        EXPECT_EQ(pictures[index].texture->paint().at(0, 0), colourOf(index)) << index;
}

/// The extra threads of the start wait once the first frame has been drawn and nothing is queued: they are
/// kept, not made again, for a screen that is being made for its first frame to show its pictures together,
/// since a thread made in that frame waits for the memory map that the other decodings' page faults hold.
TEST_F(PictureFiles, TheThreadsThatHelpAScreenAreKeptForTheNext)
{
    constexpr int kPictures = 12;
    for (int index = 0; index < 3 * kPictures; ++index)
        ASSERT_TRUE(Bitmap(300, 300, {.a = 255}).savePng(folder.path() / fmt::format("{}.png", index)));
    const auto threads = [] {
        std::set<std::string> names;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
            names.insert(thread.path().filename());
        return names;
    };
    const auto before = threads();
    PictureStore store(
        [&](const std::string& name, int) {
            return PictureFile{folder.path() / (name + ".png"), 1};
        },
        PictureStore::Decoding::WhenLoaded);
    std::vector<Picture> pictures;
    for (int index = 0; index < kPictures; ++index)
        pictures.push_back(store.load(fmt::to_string(index), std::nullopt, 1));
    const auto started = threads();
    EXPECT_LE(started.size() - before.size(), 6U);
    store.trim();
    for (const Picture& picture : pictures)
        EXPECT_EQ(picture.texture->paint().width, 300);

    for (int index = kPictures; index < 2 * kPictures; ++index)
        pictures.push_back(store.load(fmt::to_string(index), std::nullopt, 1));
    EXPECT_EQ(pictures.back().texture->paint().width, 300);
    store.decodeOnThreadsUntilDrawn();
    for (int index = 2 * kPictures; index < 3 * kPictures; ++index)
        pictures.push_back(store.load(fmt::to_string(index), std::nullopt, 1));
    EXPECT_EQ(threads(), started);
    store.trim();
    for (int index = 2 * kPictures; index < 3 * kPictures; ++index)
        EXPECT_EQ(pictures[index].texture->paint().width, 300) << index;
    EXPECT_EQ(threads(), started);
}

/// The first frame of a screen that is being made draws some of the pictures that it has loaded, and the
/// others are for later: those that no thread has begun wait until that frame has been drawn, and are then
/// decoded as before.
TEST_F(PictureFiles, PicturesThatAScreensFirstFrameDoesNotDrawWaitUntilItHasBeenDrawn)
{
    constexpr int kDrawn = 4;
    constexpr int kLater = 40;
    for (int index = 0; index < kDrawn + kLater; ++index)
        ASSERT_TRUE(Bitmap(600, 600, {.a = 255}).savePng(folder.path() / fmt::format("{}.png", index)));
    PictureStore store(numberedFiles(), PictureStore::Decoding::WhenLoaded);
    std::vector<Picture> pictures = loadForAScreen(store, kDrawn + kLater);
    DrawList list;
    for (int index = kDrawn + kLater - kDrawn; index < kDrawn + kLater; ++index)
        list.items.push_back({.texture = pictures[index].texture});
    const auto laterReady = [&] {
        return std::ranges::count_if(pictures.begin(), pictures.begin() + kLater,
            [](const Picture& picture) { return picture.texture->ready(); });
    };

    store.decodeDrawnFirst(list);
    const auto readyAtFirst = laterReady();
    for (const DrawItem& item : list.items)
        EXPECT_EQ(std::exchange(item.texture->paint, nullptr)().width, 600);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Those that the threads had begun, at most one a thread.
    EXPECT_LE(laterReady() - readyAtFirst, 6);
    EXPECT_LT(laterReady(), kLater);

    store.frameDrawn();
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (laterReady() < kLater && std::chrono::steady_clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(laterReady(), kLater);
}

/// Until the first frame of a screen that is being made has its list, the helpers take only its small
/// pictures, most of which that frame shows, and leave the large ones to the usual two threads: a large one
/// for later, such as a hidden card sheet, would keep a helper from the frame's own until the list sets it
/// aside.
TEST_F(PictureFiles, TheLargePicturesOfAScreenBeingMadeAreLeftToTheUsualThreadsUntilItsFirstListIsKnown)
{
    constexpr int kLarge = 40;
    constexpr int kSmall = 4;
    for (int index = 0; index < kLarge + kSmall; ++index) {
        const int side = index < kLarge ? 800 : 100;
        ASSERT_TRUE(Bitmap(side, side, {.g = static_cast<uint8_t>(index), .a = 255})
                        .savePng(folder.path() / fmt::format("{}.png", index)));
    }
    PictureStore store(numberedFiles(), PictureStore::Decoding::WhenLoaded);
    std::vector<Picture> pictures = loadForAScreen(store, kLarge + kSmall);
    const auto ready = [&](int from, int to) {
        return std::count_if(pictures.begin() + from, pictures.begin() + to,
            [](const Picture& picture) { return picture.texture->ready(); });
    };
    const auto waitFor = [&](int from, int to) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ready(from, to) < to - from && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ready(from, to);
    };
    ASSERT_EQ(waitFor(kLarge, kLarge + kSmall), kSmall);

    DrawList list;
    for (int index = kLarge; index < kLarge + kSmall; ++index)
        list.items.push_back({.texture = pictures[index].texture});
    const auto readyAtList = ready(0, kLarge);
    store.decodeDrawnFirst(list);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Those that the usual threads had begun.
    EXPECT_LE(ready(0, kLarge) - readyAtList, 2);

    store.frameDrawn();
    EXPECT_EQ(waitFor(0, kLarge), kLarge);
    EXPECT_EQ(pictures.front().texture->paint().at(799, 799).g, 0);
}

/// A screen about to be made has its pictures' headers read ahead, and its making takes them in place of the
/// files' own, once: not where a file has been written since.
TEST_F(PictureFiles, AHeaderReadAheadServesOneLoadOfTheFileAsItWas)
{
    const Path file = folder.path() / "picture.png";
    PictureStore store(
        [&](const std::string&, int) {
            return PictureFile{file, 1};
        },
        PictureStore::Decoding::WhenDrawn);
    for (const bool writtenAgain : {false, true}) {
        ASSERT_TRUE(Bitmap(10, 10, {.a = 255}).savePng(file));
        const auto written = std::filesystem::last_write_time(file);
        store.forgetFoundFiles();
        store.readHeaderAhead("picture", 1);
        // The same file once more, but for its time.
        ASSERT_TRUE(Bitmap(20, 20, {.a = 255}).savePng(file));
        std::filesystem::last_write_time(file, writtenAgain ? written + std::chrono::seconds(1) : written);
        store.forgetFoundFiles();
        const Picture picture = store.load("picture", std::nullopt, 1);
        EXPECT_EQ(picture.extent.width, writtenAgain ? 20 : 10) << writtenAgain;
        store.trim();
    }
}

/// Pictures that nobody uses any more are kept, the latest used first: half of a 1280x720 screenful of
/// pixels of those used only once so far, such as the pictures of a screen that has been left, and a
/// screenful with those that have come back after a time unused, even after their texture was dropped. A
/// larger screen keeps no more of them.
TEST_F(PictureFiles, UnusedPicturesAreKeptTheMoreForHavingComeBack)
{
    // Each is a third of a 1280x720 screenful, on a screen of that size or a larger one.
    constexpr int kPictures = 4;
    for (int index = 0; index < kPictures; ++index)
        ASSERT_TRUE(Bitmap(1280, 240).savePng(folder.path() / fmt::format("{}.png", index)));

    for (const auto& [scale, loads, dropped] :
        {std::tuple(1.0, 1, 3), std::tuple(1.5, 1, 3), std::tuple(1.0, 2, 1)}) {
        PictureStore store(
            [&](const std::string& name, int) {
                return PictureFile{folder.path() / (name + ".png"), 1};
            },
            PictureStore::Decoding::WhenDrawn);
        std::vector<std::weak_ptr<Texture>> textures(kPictures);
        for (int load = 0; load < loads; ++load) {
            for (int index = 0; index < kPictures; ++index)
                textures[index] = store.load(fmt::to_string(index), std::nullopt, scale).texture;
        }
        store.trim();
        for (int index = 0; index < kPictures; ++index)
            EXPECT_EQ(textures[index].expired(), index < dropped) << scale << " " << loads << " " << index;
        if (dropped > 0) {
            // Back once more, the picture that was dropped is kept with the others.
            textures[0] = store.load("0", std::nullopt, scale).texture;
            store.trim();
            EXPECT_FALSE(textures[0].expired());
        }
    }
}

/// Of the unused pictures that the budget drops, a large one that never went up to the GPU gives its pixels
/// back on the thread that the store is given, where they have pages of their own to give back; one that
/// went up goes at once.
TEST_F(PictureFiles, ADroppedPictureThatWasNeverUploadedGoesOnTheFreeingThread)
{
    constexpr int kPictures = 4;
    for (int index = 0; index < kPictures; ++index)
        ASSERT_TRUE(Bitmap(1280, 240).savePng(folder.path() / fmt::format("{}.png", index)));
    PictureStore store(
        [&](const std::string& name, int) {
            return PictureFile{folder.path() / (name + ".png"), 1};
        },
        PictureStore::Decoding::WhenDrawn);
    std::vector<std::weak_ptr<Texture>> textures(kPictures);
    for (int index = 0; index < kPictures; ++index)
        textures[index] = store.load(fmt::to_string(index), std::nullopt, 1).texture;
    std::exchange(textures[0].lock()->paint, nullptr)();

    std::promise<void> letGo;
    {
        FreeingThread freeing;
        // Keeps the thread busy until the test lets it go.
        freeing.free(std::shared_ptr<int>(new int(0), [busy = letGo.get_future().share()](const int* held) {
            busy.wait();
            delete held;
        }));
        store.trim(&freeing);
        EXPECT_TRUE(textures[0].expired()) << "uploaded";
        EXPECT_FALSE(textures[1].expired());
        EXPECT_FALSE(textures[2].expired());
        letGo.set_value();
    }
    EXPECT_TRUE(textures[1].expired());
    EXPECT_TRUE(textures[2].expired());
    EXPECT_FALSE(textures[3].expired()) << "within the budget";
}

/// A picture decoded ahead of its showing is kept whole while it is held, beside the budget of unused ones,
/// whatever pushes the others out; decoded on the decoding threads, however small, it shows the pixels that a
/// load would. Let go, it is one more unused picture under the budget.
TEST_F(PictureFiles, APictureDecodedAheadIsKeptWhileItIsHeld)
{
    // Each unused one is a third of the budget, and the one ahead is small enough to be decoded by a frame.
    constexpr int kOthers = 6;
    for (int index = 0; index < kOthers; ++index)
        ASSERT_TRUE(Bitmap(1280, 240).savePng(folder.path() / fmt::format("{}.png", index)));
    const Pixel colour{.g = 30, .r = 200, .a = 255};
    ASSERT_TRUE(Bitmap(30, 20, colour).savePng(folder.path() / "ahead.png"));
    for (const auto decoding : {PictureStore::Decoding::WhenLoaded, PictureStore::Decoding::WhenDrawn}) {
        PictureStore store(
            [&](const std::string& name, int) {
                return PictureFile{folder.path() / (name + ".png"), 1};
            },
            decoding);
        store.trim();
        Picture ahead = store.decodeAhead("ahead", std::nullopt, 1);
        const std::weak_ptr<Texture> texture = ahead.texture;
        for (int index = 0; index < kOthers; ++index) {
            store.load(fmt::to_string(index), std::nullopt, 1);
            store.trim();
        }
        ASSERT_FALSE(texture.expired());
        EXPECT_EQ(store.load("ahead", std::nullopt, 1).texture, ahead.texture);
        const Bitmap shown = std::exchange(ahead.texture->paint, nullptr)();
        EXPECT_EQ(shown.width, 30);
        EXPECT_EQ(shown.at(29, 19), colour);
        // Held again, a picture that is on the GPU already is not decoded again.
        EXPECT_EQ(store.decodeAhead("ahead", std::nullopt, 1).texture, ahead.texture);

        ahead = {};
        store.trim();
        EXPECT_FALSE(texture.expired()) << "the latest used of the unused";
    }
}

/// Once decoded, the pictures held ahead are handed over for upload, up to a number of bytes but one at the
/// least; one that has been uploaded or let go is not handed over again.
TEST_F(PictureFiles, PicturesDecodedAheadAreHandedOverOnceTheirPixelsAreMade)
{
    ASSERT_TRUE(Bitmap(30, 20).savePng(folder.path() / "small.png"));
    ASSERT_TRUE(Bitmap(1280, 240).savePng(folder.path() / "large.png"));
    PictureStore store(
        [&](const std::string& name, int) {
            return PictureFile{folder.path() / (name + ".png"), 1};
        },
        PictureStore::Decoding::WhenLoaded);
    store.trim();
    Picture large = store.decodeAhead("large", std::nullopt, 1);
    Picture small = store.decodeAhead("small", std::nullopt, 1);
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.decodedAhead(int64_t{1} << 30).size() < 2 && std::chrono::steady_clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(store.decodedAhead(int64_t{1} << 30).size(), 2U);
    EXPECT_EQ(store.decodedAhead(1), std::vector{large.texture});
    EXPECT_EQ(store.decodedAhead(large.texture->bytes()), std::vector{large.texture});

    EXPECT_EQ(std::exchange(large.texture->paint, nullptr)().width, 1280);
    EXPECT_EQ(store.decodedAhead(1), std::vector{small.texture});
    small = {};
    EXPECT_TRUE(store.decodedAhead(int64_t{1} << 30).empty());
}

/// The frames of a streamed animation are loaded again ahead of their next showing: once nobody uses one, it
/// goes at the next trim, however much room the budget has, and pictures that are not such frames stay.
TEST_F(PictureFiles, AStreamedFrameGoesOnceNobodyUsesIt)
{
    for (const std::string name : {"frame", "other"})
        ASSERT_TRUE(Bitmap(40, 30).savePng(folder.path() / (name + ".png")));
    PictureStore store(
        [&](const std::string& name, int) {
            return PictureFile{folder.path() / (name + ".png"), 1};
        },
        PictureStore::Decoding::WhenDrawn);
    Picture frame = store.load("frame", std::nullopt, 1);
    store.dropWhenUnused("frame", 1);
    const std::weak_ptr<Texture> frameTexture = frame.texture;
    const std::weak_ptr<Texture> other = store.load("other", std::nullopt, 1).texture;
    store.trim();
    EXPECT_FALSE(frameTexture.expired()) << "still shown";
    frame = {};
    store.trim();
    EXPECT_TRUE(frameTexture.expired());
    EXPECT_FALSE(other.expired());
    // Loaded again, it is decoded again, and goes again when it is let go.
    const std::weak_ptr<Texture> again = store.load("frame", std::nullopt, 1).texture;
    store.trim();
    EXPECT_TRUE(again.expired());
    // A name that the store has never loaded changes nothing.
    store.dropWhenUnused("never", 1);
}

} // namespace
} // namespace gamehall::platform
