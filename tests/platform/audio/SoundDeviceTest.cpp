#include "platform/Loadable.h"
#include "platform/loadable/AudioLibrary.h"
#include "platform/storage/FileIo.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace gamehall::platform {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<int16_t>;

constexpr int kRate = 44'100;
/// What the disk driver writes at each of its beats: a buffer of 2,048 stereo frames of 16 bits.
constexpr std::uintmax_t kBufferBytes = 2048 * 2 * 2;
constexpr auto kBeat = 2ms;

std::string littleEndian(uint32_t value, int bytes)
{
    std::string out;
    for (int byte = 0; byte < bytes; ++byte)
        out += static_cast<char>((value >> (8 * byte)) & 0xFF);
    return out;
}

/// A WAV file of 16-bit samples, which the device mixes without loss.
void writeWav(const Path& file, int channels, int rate, const Samples& samples)
{
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string wav = "RIFF" + littleEndian(36 + bytes, 4) + "WAVEfmt " + littleEndian(16, 4)
        + littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4)
        + littleEndian(rate * channels * 2, 4) + littleEndian(channels * 2, 2) + littleEndian(16, 2) + "data"
        + littleEndian(bytes, 4);
    for (const int16_t sample : samples)
        wav += littleEndian(static_cast<uint16_t>(sample), 2);
    writeFile(file, wav);
}

Samples repeated(std::initializer_list<int16_t> pattern, size_t times)
{
    Samples samples;
    for (size_t time = 0; time < times; ++time)
        samples.insert(samples.end(), pattern);
    return samples;
}

Path asset(const std::string& file)
{
    return executableFolder() / "assets/audio" / file;
}

/// A device on SDL's disk driver, which writes what it mixes to a file, a buffer every 2 ms.
struct SoundDevice : testing::Test {
    SoundDevice()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        open();
    }
    ~SoundDevice() override
    {
        device.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    Path outputFile() const { return temp.path() / ("out" + std::to_string(outputs) + ".raw"); }

    void open()
    {
        ++outputs;
        setenv("SDL_DISKAUDIOFILE", outputFile().c_str(), 1);
        std::string failure;
        device = loadable<AudioLibrary>()->open(failure);
        ASSERT_TRUE(device) << failure;
    }

    /// Closes the device and gives what it wrote, stereo, from the first sound on.
    Samples output()
    {
        device.reset();
        const std::string raw = readFile(outputFile()).value_or(std::string{});
        Samples samples(raw.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), raw.data(), samples.size() * 2);
        const auto sound = std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; });
        return {sound - (sound - samples.begin()) % 2, samples.end()};
    }

    Path wav(const std::string& name, int channels, int rate, const Samples& samples)
    {
        const Path file = temp.path() / name;
        writeWav(file, channels, rate, samples);
        std::string failure;
        EXPECT_TRUE(device->decode(SoundKind::Effect, name, file, failure)) << failure;
        return file;
    }

    /// Lets the device mix for that long, and on a machine so busy that its thread is held back, until it has
    /// written at least half the buffers that it would have written meanwhile.
    void mixFor(std::chrono::milliseconds time) const
    {
        const std::uintmax_t least = written() + kBufferBytes * static_cast<std::uintmax_t>(time / kBeat) / 2;
        std::this_thread::sleep_for(time);
        for (int wait = 0; wait < 5000 && written() < least; ++wait)
            std::this_thread::sleep_for(1ms);
    }

    std::uintmax_t written() const
    {
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(outputFile(), unknown);
        return unknown ? 0 : bytes;
    }

    bool waitForMusicToEnd() const
    {
        for (int wait = 0; wait < 500 && device->isMusicPlaying(); ++wait)
            std::this_thread::sleep_for(10ms);
        return !device->isMusicPlaying();
    }

    TempFolder temp;
    int outputs = 0;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(SoundDevice, MixesAnEffectAtItsVolumeInItsOwnChannels)
{
    struct Case {
        int channels;
        int rate;
        Samples effect;
        /// Stereo, at half the volume: 64/128 of each sample.
        Samples heard;
    };
    const Case cases[] = {
        {1, kRate, repeated({1000, -2001}, 2000), repeated({500, 500, -1000, -1000}, 2000)},
        {2, kRate, repeated({1000, -2001}, 2000), repeated({500, -1000}, 2000)},
        // Converted once to the device's rate, which doubles its length.
        {1, kRate / 2, repeated({1000}, 4000), repeated({500}, 16'000)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.channels << " channels at " << row.rate);
        open();
        wav("effect.wav", row.channels, row.rate, row.effect);
        device->setVolumes(1, 0.5);
        device->playEffect("effect.wav", false, 1);
        mixFor(100ms);
        const Samples out = output();

        const auto end = std::ranges::find(out, 0);
        if (row.rate == kRate) {
            EXPECT_EQ(Samples(out.begin(), end), row.heard);
        } else {
            EXPECT_NEAR(end - out.begin(), row.heard.size(), 200);
            EXPECT_THAT(Samples(out.begin() + 1000, out.begin() + 15'000),
                testing::Each(testing::AllOf(testing::Ge(495), testing::Le(505))));
        }
        ASSERT_GT(out.end() - end, 4000);
        EXPECT_THAT(Samples(end, out.end()), testing::Each(0));
    }
}

TEST_F(SoundDevice, LoopsRepeatAndStopsEndThem)
{
    wav("a.wav", 1, kRate, repeated({100, 200, 300}, 1));
    wav("b.wav", 1, kRate, repeated({1000}, 500));
    const auto started = std::chrono::steady_clock::now();
    device->playEffect("a.wav", true, 1);
    device->playEffect("b.wav", true, 2);
    const auto between = std::chrono::steady_clock::now() - started;
    mixFor(50ms);
    device->stopEffect(1);
    mixFor(50ms);
    device->unload(SoundKind::Effect, "b.wav");
    mixFor(50ms);
    const Samples out = output();

    // Both loop in step, a maybe from a buffer earlier, or from more on a machine so busy that the test was
    // held back between the two for beats of the device; then b alone, then nothing.
    const auto both = std::ranges::find_if(out, [](int16_t sample) { return sample >= 1000; });
    const auto buffersApart = 1 + between / kBeat;
    ASSERT_LE(both - out.begin(), buffersApart * static_cast<std::ptrdiff_t>(kBufferBytes / 2));
    const auto alone = std::ranges::find(both, out.end(), 1000);
    ASSERT_GT(alone - both, 20'000);
    for (auto sample = out.begin(); sample < alone; sample += 2)
        ASSERT_EQ(*sample, (sample < both ? 100 : 1100) + 100 * ((sample - out.begin()) / 2 % 3))
            << sample - out.begin();
    const auto quiet = std::ranges::find(alone, out.end(), 0);
    EXPECT_GT(quiet - alone, 20'000);
    EXPECT_THAT(Samples(alone, quiet), testing::Each(1000));
    EXPECT_THAT(Samples(quiet, out.end()), testing::Each(0));
}

TEST_F(SoundDevice, LeavesOutACopyInTheSameBufferAndAnEffectWithNoChannel)
{
    wav("one.wav", 1, kRate, repeated({1}, 100'000));
    wav("ten.wav", 1, kRate, repeated({10}, 100));
    wav("hundred.wav", 1, kRate, repeated({100}, 100));
    device->playEffect("one.wav", false, 1);
    device->playEffect("one.wav", false, 2);
    for (int channel = 1; channel < 24; ++channel)
        device->playEffect("ten.wav", true, 3);
    device->playEffect("hundred.wav", false, 4);
    mixFor(50ms);
    device->stopEffect(0);
    mixFor(50ms);
    const Samples out = output();

    ASSERT_FALSE(out.empty());
    EXPECT_EQ(std::ranges::max(out), 231);
    EXPECT_EQ(out.back(), 0);
}

TEST_F(SoundDevice, ClipsLoudEffectsRatherThanWrapping)
{
    wav("loud.wav", 1, kRate, repeated({30'000, -30'000}, 100));
    wav("loud too.wav", 1, kRate, repeated({30'000, -30'000}, 100));
    device->playEffect("loud.wav", true, 1);
    device->playEffect("loud too.wav", true, 2);
    mixFor(100ms);
    const Samples out = output();

    // A busy machine may let the device write a buffer of silence while it closes; a wrapped sum is never 0.
    const auto end =
        std::ranges::find_if(out.rbegin(), out.rend(), [](int16_t sample) { return sample != 0; }).base();
    ASSERT_GT(end - out.begin(), 10'000);
    EXPECT_THAT(Samples(end - 4000, end), testing::Each(testing::AnyOf(32'767, -32'768)));
}

struct MusicFiles : SoundDevice, testing::WithParamInterface<const char*> {};

/// Streamed as music, a file sounds as it does decoded whole as an effect, and ends; paused, it is silent but
/// still counts as playing.
TEST_P(MusicFiles, StreamAsTheyDecode)
{
    const Path file = asset(GetParam());
    std::string failure;
    ASSERT_TRUE(device->decode(SoundKind::Effect, "whole", file, failure)) << failure;
    device->playEffect("whole", false, 1);
    mixFor(100ms);
    const Samples whole = output();

    open();
    ASSERT_TRUE(device->decode(SoundKind::Music, "music", file, failure)) << failure;
    device->setVolumes(1, 0);
    device->playMusic("music", false);
    EXPECT_TRUE(device->isMusicPlaying());
    EXPECT_TRUE(waitForMusicToEnd());
    device->playMusic("music", true);
    mixFor(100ms);
    device->pauseMusic();
    EXPECT_TRUE(device->isMusicPlaying());
    mixFor(50ms);
    device->resumeMusic();
    EXPECT_TRUE(device->isMusicPlaying());
    mixFor(50ms);
    device->haltMusic();
    EXPECT_FALSE(device->isMusicPlaying());
    mixFor(50ms);
    const Samples streamed = output();

    const auto end =
        std::ranges::find_if(whole.rbegin(), whole.rend(), [](int16_t s) { return s != 0; }).base();
    const auto length = end - whole.begin();
    ASSERT_GT(length, 20'000);
    ASSERT_GT(streamed.end() - streamed.begin(), 3 * length);
    EXPECT_TRUE(std::equal(whole.begin(), end, streamed.begin()));
    EXPECT_THAT(Samples(streamed.begin() + length, streamed.begin() + length + 200), testing::Each(0));
    // Then it loops, and goes quiet while paused.
    const std::boyer_moore_horspool_searcher start(whole.begin(), whole.begin() + 2000);
    const auto again = std::search(streamed.begin() + length, streamed.end(), start);
    ASSERT_LT(again, streamed.end() - 2 * length);
    EXPECT_TRUE(std::equal(whole.begin(), end, again));
    // An MP3 file without gapless information has its decoder's delay at each end.
    const auto next = std::search(again + 1, streamed.end(), start);
    EXPECT_GE(next - again, length);
    EXPECT_LT(next - again, length + length / 4);
    const Samples silence(8192, 0);
    const auto paused = std::search(
        again, streamed.end(), std::boyer_moore_horspool_searcher(silence.begin(), silence.end()));
    EXPECT_NE(std::find_if(paused, streamed.end(), [](int16_t s) { return s != 0; }), streamed.end());
    EXPECT_EQ(streamed.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MusicFiles, testing::Values("ogg/games/hall/effect/back.ogg", "mp3/games/hall/effect/back.mp3"));

/// The room starts its music in the frame that makes it; the hall has read the file already.
TEST_F(SoundDevice, MusicPlaysFirstFromTheFileAsItWasWhenItWasLoaded)
{
    const Path file = temp.path() / "music.mp3";
    std::filesystem::copy_file(asset("mp3/games/hall/effect/back.mp3"), file);
    std::string failure;
    ASSERT_TRUE(device->decode(SoundKind::Music, "music", file, failure)) << failure;
    std::filesystem::remove(file);
    device->playMusic("music", false);
    EXPECT_TRUE(device->isMusicPlaying());
    EXPECT_TRUE(waitForMusicToEnd());
    // Played again, it is read anew.
    device->playMusic("music", false);
    EXPECT_FALSE(device->isMusicPlaying());
    EXPECT_GT(output().size(), 20'000u);
}

/// Files cut short or spoilt give a reason, both as music and as an effect.
TEST_F(SoundDevice, RefusesDamagedFiles)
{
    for (const char* source : {"ogg/games/hall/effect/enter.ogg", "mp3/games/hall/effect/enter.mp3"}) {
        const std::string bytes = readFile(asset(source)).value();
        const std::string spoilt = bytes.substr(0, 4) + std::string(4000, '\x5A');
        for (const std::string& damaged :
            {std::string{}, bytes.substr(0, 3), bytes.substr(0, 60), spoilt, std::string(5000, '\xFF')}) {
            SCOPED_TRACE(testing::Message() << source << ", " << damaged.size() << " bytes");
            const Path file = temp.path() / "damaged";
            writeFile(file, damaged);
            for (const SoundKind kind : {SoundKind::Music, SoundKind::Effect}) {
                std::string failure;
                EXPECT_FALSE(device->decode(kind, "damaged", file, failure));
                EXPECT_THAT(failure, testing::Not(testing::IsEmpty()));
                EXPECT_FALSE(device->has(kind, "damaged"));
            }
        }
    }
    // Headers and no sound: no effect, and music that ends at once even when it loops.
    const std::string ogg = readFile(asset("ogg/games/hall/effect/enter.ogg")).value();
    writeFile(temp.path() / "silent.ogg", ogg.substr(0, ogg.find("OggS", ogg.find("OggS", 1) + 1)));
    writeWav(temp.path() / "silent.wav", 1, kRate, {});
    for (const char* silent : {"silent.ogg", "silent.wav"}) {
        SCOPED_TRACE(silent);
        std::string failure;
        EXPECT_FALSE(device->decode(SoundKind::Effect, silent, temp.path() / silent, failure));
        EXPECT_THAT(failure, testing::Not(testing::IsEmpty()));
        if (device->decode(SoundKind::Music, silent, temp.path() / silent, failure)) {
            device->playMusic(silent, true);
            EXPECT_TRUE(waitForMusicToEnd());
        }
    }
    // Cut short after its headers, a file plays what it holds.
    for (const char* source :
        {"ogg/games/texas/music/Audio_Room_Back.ogg", "mp3/games/texas/music/Audio_Room_Back.mp3"}) {
        SCOPED_TRACE(source);
        const std::string bytes = readFile(asset(source)).value();
        writeFile(temp.path() / "half", bytes.substr(0, bytes.size() / 20));
        std::string failure;
        EXPECT_TRUE(device->decode(SoundKind::Effect, "half", temp.path() / "half", failure)) << failure;
        EXPECT_TRUE(device->decode(SoundKind::Music, "half", temp.path() / "half", failure)) << failure;
        device->playMusic("half", false);
        EXPECT_TRUE(waitForMusicToEnd());
    }
}

} // namespace
} // namespace gamehall::platform
