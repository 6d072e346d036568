// Plays sound on SDL's audio device through a small mixer of our own. libvorbisfile decodes Ogg Vorbis,
// libmpg123 MP3 and SDL itself WAV. It is a library of its own that Audio opens with the device, so that runs
// that stay silent load none of the decoders.

#include "platform/loadable/AudioLibrary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

namespace gamehall::platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannels = 24;
/// Volumes scale samples in 128 steps, as SDL_MixAudioFormat does.
constexpr int kFullVolume = SDL_MIX_MAXVOLUME;
/// What a decoder reads at a time.
constexpr int kChunkFrames = 1024;
constexpr int kSampleBytes = 2;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384'000;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

/// A sound file read as signed 16-bit samples of the host's order, at its own rate and in its own channels.
class Decoder {
public:
    virtual ~Decoder() = default;

    /// Up to `frames` frames; fewer only at the end, or where the stream is damaged beyond repair.
    int read(Sint16* samples, int frames)
    {
        int done = 0;
        for (int got = 1; got > 0 && done < frames; done += got)
            got = readSome(samples + done * channels, frames - done);
        return done;
    }
    virtual bool rewind() = 0;

    int rate = 0;
    int channels = 0;

protected:
    /// At least one frame of at most `frames`, or 0 at the end.
    virtual int readSome(Sint16* samples, int frames) = 0;
};

class VorbisDecoder final : public Decoder {
public:
    VorbisDecoder() = default;
    ~VorbisDecoder() override
    {
        if (m_open)
            ov_clear(&m_file);
    }
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    bool open(const Path& file, std::string& failure)
    {
        // On failure vorbisfile has already closed the file and cleared its state.
        const int result = ov_fopen(file.c_str(), &m_file);
        m_open = result == 0;
        const vorbis_info* info = m_open ? ov_info(&m_file, -1) : nullptr;
        if (!info) {
            failure = result == OV_EREAD ? "the Ogg file cannot be read"
                                         : "not an Ogg Vorbis stream that can be decoded";
            return false;
        }
        rate = static_cast<int>(info->rate);
        channels = info->channels;
        return true;
    }

    bool rewind() override { return ov_raw_seek(&m_file, 0) == 0; }

protected:
    int readSome(Sint16* samples, int frames) override
    {
        const int frameBytes = channels * kSampleBytes;
        for (;;) {
            int section = 0;
            const long bytes = ov_read(&m_file, reinterpret_cast<char*>(samples), frames * frameBytes,
                kBigEndian, kSampleBytes, 1, &section);
            if (bytes == OV_HOLE)
                continue;
            // A chained stream whose next part has other channels would be read as noise.
            const vorbis_info* info = bytes > 0 ? ov_info(&m_file, section) : nullptr;
            return info && info->channels == channels ? static_cast<int>(bytes) / frameBytes : 0;
        }
    }

private:
    OggVorbis_File m_file{};
    bool m_open = false;
};

class MpegDecoder final : public Decoder {
public:
    MpegDecoder() = default;
    ~MpegDecoder() override
    {
        if (m_handle) {
            mpg123_close(m_handle);
            mpg123_delete(m_handle);
        }
    }
    MpegDecoder(const MpegDecoder&) = delete;
    MpegDecoder& operator=(const MpegDecoder&) = delete;

    bool open(const Path& file, std::string& failure)
    {
        int error = MPG123_OK;
        m_handle = mpg123_new(nullptr, &error);
        if (!m_handle) {
            failure = mpg123_plain_strerror(error);
            return false;
        }
        mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // 16-bit samples at whatever rate the file has.
        mpg123_format_none(m_handle);
        const long* rates = nullptr;
        size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (size_t index = 0; index < rateCount; ++index)
            mpg123_format(m_handle, rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        long fileRate = 0;
        int encoding = 0;
        if (mpg123_open(m_handle, file.c_str()) != MPG123_OK
            || mpg123_getformat(m_handle, &fileRate, &channels, &encoding) != MPG123_OK) {
            failure = mpg123_strerror(m_handle);
            return false;
        }
        rate = static_cast<int>(fileRate);
        return true;
    }

    bool rewind() override { return mpg123_seek(m_handle, 0, SEEK_SET) >= 0; }

protected:
    int readSome(Sint16* samples, int frames) override
    {
        const int frameBytes = channels * kSampleBytes;
        for (;;) {
            size_t bytes = 0;
            const int result =
                mpg123_read(m_handle, samples, static_cast<size_t>(frames) * frameBytes, &bytes);
            if (bytes > 0)
                return static_cast<int>(bytes) / frameBytes;
            if (result != MPG123_NEW_FORMAT || !sameFormat())
                return 0;
        }
    }

private:
    bool sameFormat()
    {
        long newRate = 0;
        int newChannels = 0;
        int encoding = 0;
        return mpg123_getformat(m_handle, &newRate, &newChannels, &encoding) == MPG123_OK && newRate == rate
            && newChannels == channels;
    }

    mpg123_handle* m_handle = nullptr;
};

/// Converts interleaved samples to 16 bits in `toChannels` at `toRate`; false, with SDL's reason, when SDL
/// cannot. The whole sound goes through at once, as SDL's streams would lose its last few milliseconds.
bool convert(const SDL_AudioSpec& from, const void* data, size_t bytes, int toChannels, int toRate,
    std::vector<Sint16>& samples, std::string& failure)
{
    samples.clear();
    if (bytes == 0)
        return true;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(
            &cvt, from.format, from.channels, from.freq, AUDIO_S16SYS, static_cast<Uint8>(toChannels), toRate)
        < 0) {
        failure = SDL_GetError();
        return false;
    }
    std::vector<Uint8> buffer(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, bytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        failure = SDL_GetError();
        return false;
    }
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    samples.resize(converted / kSampleBytes);
    std::memcpy(samples.data(), buffer.data(), samples.size() * kSampleBytes);
    return true;
}

/// WAV, which only tests use, is held whole: SDL reads it no other way.
class WavDecoder final : public Decoder {
public:
    bool open(const Path& file, std::string& failure)
    {
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
            failure = SDL_GetError();
            return false;
        }
        const bool converted = convert(spec, data, bytes, spec.channels, spec.freq, m_samples, failure);
        SDL_FreeWAV(data);
        rate = spec.freq;
        channels = spec.channels;
        return converted;
    }

    bool rewind() override
    {
        m_at = 0;
        return true;
    }

protected:
    int readSome(Sint16* samples, int frames) override
    {
        const size_t count = std::min(static_cast<size_t>(frames) * channels, m_samples.size() - m_at);
        std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(m_at), count, samples);
        m_at += count;
        return static_cast<int>(count) / channels;
    }

private:
    std::vector<Sint16> m_samples;
    size_t m_at = 0;
};

template <class Format>
std::unique_ptr<Decoder> openAs(const Path& file, std::string& failure)
{
    auto decoder = std::make_unique<Format>();
    if (!decoder->open(file, failure))
        return nullptr;
    // A spoilt header could otherwise have an effect resampled into gigabytes.
    if (decoder->rate < kLowestRate || decoder->rate > kHighestRate || decoder->channels <= 0) {
        failure = "the file names no usable rate or channels";
        return nullptr;
    }
    return decoder;
}

/// The format is told by the file's first bytes, whatever its name says.
std::unique_ptr<Decoder> openDecoder(const Path& file, std::string& failure)
{
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        failure = std::strerror(errno);
        return nullptr;
    }
    std::array<unsigned char, 12> magic{};
    const size_t size = std::fread(magic.data(), 1, magic.size(), stream);
    std::fclose(stream);
    const auto startsWith = [&](size_t at, std::string_view bytes) {
        return size >= at + bytes.size() && std::memcmp(magic.data() + at, bytes.data(), bytes.size()) == 0;
    };
    if (startsWith(0, "OggS"))
        return openAs<VorbisDecoder>(file, failure);
    if (startsWith(0, "RIFF") && startsWith(8, "WAVE"))
        return openAs<WavDecoder>(file, failure);
    if (startsWith(0, "ID3") || (size >= 2 && magic[0] == 0xFF && (magic[1] & 0xE0) == 0xE0))
        return openAs<MpegDecoder>(file, failure);
    failure = "neither Ogg Vorbis, MP3 nor WAV";
    return nullptr;
}

/// An effect, decoded whole at the device's rate, in its own channels (one or two).
struct Effect final : ReadSound {
    std::vector<Sint16> samples;
    int channels = 1;

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

std::unique_ptr<Effect> decodeEffect(const Path& file, int deviceRate, std::string& failure)
{
    const auto decoder = openDecoder(file, failure);
    if (!decoder)
        return nullptr;
    auto effect = std::make_unique<Effect>();
    effect->channels = decoder->channels;
    for (int got = 1; got > 0;) {
        const size_t at = effect->samples.size();
        effect->samples.resize(at + static_cast<size_t>(kChunkFrames) * decoder->channels);
        got = decoder->read(effect->samples.data() + at, kChunkFrames);
        effect->samples.resize(at + static_cast<size_t>(got) * decoder->channels);
    }
    if (!effect->samples.empty() && (decoder->rate != deviceRate || decoder->channels > kStereo)) {
        const SDL_AudioSpec from{
            .freq = decoder->rate, .format = AUDIO_S16SYS, .channels = static_cast<Uint8>(decoder->channels)};
        std::vector<Sint16> converted;
        effect->channels = std::min(decoder->channels, kStereo);
        if (!convert(from, effect->samples.data(), effect->samples.size() * kSampleBytes, effect->channels,
                deviceRate, converted, failure))
            return nullptr;
        effect->samples = std::move(converted);
    }
    // The mixer counts on every effect to last a frame at least.
    if (effect->frames() == 0) {
        failure = "the file holds no sound";
        return nullptr;
    }
    effect->samples.shrink_to_fit();
    return effect;
}

/// A piece of music whose file can be read.
struct MusicFile final : ReadSound {
    MusicFile(Path file, std::unique_ptr<Decoder> opened)
        : file(std::move(file))
        , opened(std::move(opened))
    {
    }

    Path file;
    /// What proved the file, which its first play takes, so that the frame that starts it need not open the
    /// file again; null once taken.
    std::unique_ptr<Decoder> opened;
};

/// A piece of music as it plays, read from its file a little at a time.
class MusicStream {
public:
    MusicStream(std::unique_ptr<Decoder> decoder, const Path* file, bool loop)
        : channels(std::min(decoder->channels, kStereo))
        , m_decoder(std::move(decoder))
        , m_file(file)
        , m_loop(loop)
    {
    }
    ~MusicStream() { SDL_FreeAudioStream(m_converter); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Null, with the reason in `failure`, when the file can no longer be read. Reads from `opened`, a
    /// decoder of the file at its start, when there is one.
    static std::unique_ptr<MusicStream> open(
        const Path& file, std::unique_ptr<Decoder> opened, bool loop, int deviceRate, std::string& failure)
    {
        auto decoder = opened ? std::move(opened) : openDecoder(file, failure);
        if (!decoder)
            return nullptr;
        auto stream = std::make_unique<MusicStream>(std::move(decoder), &file, loop);
        const Decoder& source = *stream->m_decoder;
        if (source.rate != deviceRate || source.channels > kStereo) {
            stream->m_converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(source.channels),
                source.rate, AUDIO_S16SYS, static_cast<Uint8>(stream->channels), deviceRate);
            if (!stream->m_converter) {
                failure = SDL_GetError();
                return nullptr;
            }
            stream->m_decoded.resize(static_cast<size_t>(kChunkFrames) * source.channels);
        }
        stream->m_buffer.resize(static_cast<size_t>(kChunkFrames) * stream->channels);
        return stream;
    }

    bool plays(const Path* file) const { return m_file == file; }
    bool ended() const { return m_ended; }

    /// Up to `frames` (at most kChunkFrames) frames into `buffer()`; 0 once a piece played once has ended.
    int pull(int frames)
    {
        if (m_ended)
            return 0;
        int got = 0;
        if (!m_converter) {
            got = decode(m_buffer.data(), frames);
        } else {
            const int frameBytes = channels * kSampleBytes;
            while (!m_drained && SDL_AudioStreamAvailable(m_converter) < frames * frameBytes) {
                const int decoded = decode(m_decoded.data(), kChunkFrames);
                if (decoded > 0) {
                    SDL_AudioStreamPut(
                        m_converter, m_decoded.data(), decoded * m_decoder->channels * kSampleBytes);
                } else {
                    // Without a little silence after it, SDL keeps the end of the piece back.
                    std::fill(m_decoded.begin(), m_decoded.end(), Sint16{0});
                    SDL_AudioStreamPut(
                        m_converter, m_decoded.data(), static_cast<int>(m_decoded.size()) * kSampleBytes);
                    SDL_AudioStreamFlush(m_converter);
                    m_drained = true;
                }
            }
            got = std::max(0, SDL_AudioStreamGet(m_converter, m_buffer.data(), frames * frameBytes))
                / frameBytes;
        }
        m_ended = got == 0;
        return got;
    }

    const Sint16* buffer() const { return m_buffer.data(); }

    /// 1 or 2.
    const int channels;

private:
    /// A piece that loops goes on from its start; one that holds nothing at all ends even so.
    int decode(Sint16* samples, int frames)
    {
        const int got = m_decoder->read(samples, frames);
        if (got > 0 || !m_loop || !m_decoder->rewind())
            return got;
        return m_decoder->read(samples, frames);
    }

    std::unique_ptr<Decoder> m_decoder;
    const Path* m_file;
    bool m_loop;
    SDL_AudioStream* m_converter = nullptr;
    std::vector<Sint16> m_decoded;
    std::vector<Sint16> m_buffer;
    bool m_drained = false;
    bool m_ended = false;
};

Sint16 clip(int sample)
{
    return static_cast<Sint16>(std::clamp<int>(sample, SDL_MIN_SINT16, SDL_MAX_SINT16));
}

/// Adds `frames` frames of one or two channels to the stereo `out` at `volume` of kFullVolume, clipping at
/// 16 bits rather than wrapping; one channel goes to both sides.
void add(Sint16* out, const Sint16* in, int frames, int channels, int volume)
{
    if (volume == 0)
        return;
    for (int frame = 0; frame < frames; ++frame, out += kStereo, in += channels) {
        const int left = in[0] * volume / kFullVolume;
        const int right = channels == 1 ? left : in[1] * volume / kFullVolume;
        out[0] = clip(out[0] + left);
        out[1] = clip(out[1] + right);
    }
}

int toVolume(double volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * kFullVolume));
}

/// Holds the device's lock, which the callback holds while it mixes.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID device)
        : m_device(device)
    {
        SDL_LockAudioDevice(m_device);
    }
    ~Locked() { SDL_UnlockAudioDevice(m_device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID m_device;
};

class SoundDevice final : public AudioDevice {
public:
    SoundDevice() = default;
    ~SoundDevice() override
    {
        if (m_device != 0)
            SDL_CloseAudioDevice(m_device);
        m_stream.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// The audio subsystem must have been started; the destructor ends it.
    bool start(std::string& failure)
    {
        // SDL converts to whatever else the device needs; a rate of its own we take, and convert the
        // effects to it once.
        SDL_AudioSpec wanted{.freq = kSampleRate,
            .format = AUDIO_S16SYS,
            .channels = kStereo,
            .samples = kBufferSamples,
            .callback = fill,
            .userdata = this};
        SDL_AudioSpec obtained{};
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (m_device == 0) {
            failure = SDL_GetError();
            return false;
        }
        m_rate = obtained.freq;
        m_bufferMs = 1000 * obtained.samples / static_cast<Uint64>(obtained.freq);
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    bool has(SoundKind kind, const std::string& name) const override
    {
        return kind == SoundKind::Music ? m_music.contains(name) : m_effects.contains(name);
    }

    std::unique_ptr<ReadSound> read(SoundKind kind, const Path& file, std::string& failure) const override
    {
        if (kind == SoundKind::Effect)
            return decodeEffect(file, m_rate, failure);
        // The file is read as it plays; here it need only prove that it can be.
        auto decoder = openDecoder(file, failure);
        if (!decoder)
            return nullptr;
        return std::make_unique<MusicFile>(file, std::move(decoder));
    }

    void hold(SoundKind kind, const std::string& name, std::unique_ptr<ReadSound> sound) override
    {
        unload(kind, name);
        if (kind == SoundKind::Music)
            m_music.emplace(name, std::move(static_cast<MusicFile&>(*sound)));
        else
            m_effects.emplace(name, static_cast<Effect*>(sound.release()));
    }

    void unload(SoundKind kind, const std::string& name) override
    {
        if (kind == SoundKind::Music) {
            const auto music = m_music.find(name);
            if (music == m_music.end())
                return;
            std::unique_ptr<MusicStream> halted;
            {
                const Locked locked(m_device);
                if (m_stream && m_stream->plays(&music->second.file))
                    halted = std::move(m_stream);
            }
            m_music.erase(music);
        } else {
            const auto effect = m_effects.find(name);
            if (effect == m_effects.end())
                return;
            {
                const Locked locked(m_device);
                for (Channel& channel : m_channels) {
                    if (channel.effect == effect->second.get())
                        channel.effect = nullptr;
                }
            }
            m_effects.erase(effect);
        }
    }

    void unloadAll() override
    {
        std::unique_ptr<MusicStream> halted;
        {
            const Locked locked(m_device);
            halted = std::move(m_stream);
            for (Channel& channel : m_channels)
                channel.effect = nullptr;
        }
        m_music.clear();
        m_effects.clear();
    }

    void playMusic(const std::string& name, bool loop) override
    {
        MusicFile& music = m_music.at(name);
        std::string failure;
        // A file that has gone since it was last opened plays nothing, and the music reads as stopped.
        std::unique_ptr<MusicStream> stream =
            MusicStream::open(music.file, std::move(music.opened), loop, m_rate, failure);
        const Locked locked(m_device);
        std::swap(m_stream, stream);
        m_musicPaused = false;
        // The piece that played before is freed once the lock is let go, since it was declared first.
    }

    void haltMusic() override
    {
        std::unique_ptr<MusicStream> halted;
        const Locked locked(m_device);
        halted = std::move(m_stream);
    }

    void pauseMusic() override
    {
        const Locked locked(m_device);
        m_musicPaused = true;
    }

    void resumeMusic() override
    {
        const Locked locked(m_device);
        m_musicPaused = false;
    }

    bool isMusicPlaying() const override
    {
        const Locked locked(m_device);
        return m_stream && !m_stream->ended();
    }

    void playEffect(const std::string& name, bool loop, int id) override
    {
        const Effect* effect = m_effects.at(name).get();
        const Locked locked(m_device);
        if (!loop && hasJustStarted(effect))
            return;
        const auto idle = std::ranges::find(m_channels, nullptr, &Channel::effect);
        if (idle != m_channels.end())
            *idle = {.effect = effect, .loop = loop, .effectId = id, .startedAt = SDL_GetTicks64()};
    }

    void stopEffect(int id) override
    {
        const Locked locked(m_device);
        for (Channel& channel : m_channels) {
            if (id == 0 || channel.effectId == id)
                channel.effect = nullptr;
        }
    }

    void setVolumes(double music, double effects) override
    {
        const Locked locked(m_device);
        m_musicVolume = toVolume(music);
        m_effectVolume = toVolume(effects);
    }

private:
    struct Channel {
        /// Null while the channel is free.
        const Effect* effect = nullptr;
        size_t at = 0;
        bool loop = false;
        int effectId = 0;
        Uint64 startedAt = 0;
    };

    /// Copies of an effect that begin in the same buffer add up to one that is loud enough to distort.
    bool hasJustStarted(const Effect* effect) const
    {
        return std::ranges::any_of(m_channels, [&](const Channel& channel) {
            return channel.effect == effect && SDL_GetTicks64() - channel.startedAt < m_bufferMs;
        });
    }

    static void SDLCALL fill(void* device, Uint8* stream, int bytes)
    {
        static_cast<SoundDevice*>(device)->mix(
            reinterpret_cast<Sint16*>(stream), bytes / (kStereo * kSampleBytes));
    }

    /// Runs on SDL's audio thread, under the lock.
    void mix(Sint16* out, int frames)
    {
        std::fill_n(out, frames * kStereo, Sint16{0});
        for (int done = 0; m_stream && !m_musicPaused && done < frames;) {
            const int got = m_stream->pull(std::min(frames - done, kChunkFrames));
            if (got == 0)
                break;
            add(out + done * kStereo, m_stream->buffer(), got, m_stream->channels, m_musicVolume);
            done += got;
        }
        for (Channel& channel : m_channels) {
            for (int done = 0; channel.effect && done < frames;) {
                const Effect& effect = *channel.effect;
                const int count =
                    static_cast<int>(std::min<size_t>(frames - done, effect.frames() - channel.at));
                add(out + done * kStereo, effect.samples.data() + channel.at * effect.channels, count,
                    effect.channels, m_effectVolume);
                done += count;
                channel.at += static_cast<size_t>(count);
                if (channel.at == effect.frames()) {
                    channel.at = 0;
                    if (!channel.loop)
                        channel.effect = nullptr;
                }
            }
        }
    }

    SDL_AudioDeviceID m_device = 0;
    int m_rate = kSampleRate;
    Uint64 m_bufferMs = 1000 * kBufferSamples / kSampleRate;
    std::map<std::string, MusicFile> m_music;
    std::map<std::string, std::unique_ptr<Effect>> m_effects;

    // Shared with the callback, under the lock.
    std::unique_ptr<MusicStream> m_stream;
    bool m_musicPaused = false;
    int m_musicVolume = kFullVolume;
    int m_effectVolume = kFullVolume;
    std::array<Channel, kEffectChannels> m_channels{};
};

std::unique_ptr<AudioDevice> open(std::string& failure)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    auto device = std::make_unique<SoundDevice>();
    if (!device->start(failure))
        return nullptr;
    return device;
}

constexpr AudioLibrary kLibrary{.open = open};

} // namespace
} // namespace gamehall::platform

extern "C" [[gnu::visibility("default")]] const gamehall::platform::AudioLibrary* gamehall_loadable()
{
    return &gamehall::platform::kLibrary;
}
