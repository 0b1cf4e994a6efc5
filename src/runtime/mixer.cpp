/*
 * Turns requests for sounds into calls on the platform's speakers. play() only adds a voice;
 * advance() then steps the fades, starts new voices, passes on gain, pitch and pause where they
 * changed, and drops voices that have run their length. Stopping reaches the speakers at once.
 * Voices and fades point into the map of tracks, so no track is erased while the mixer lives.
 */
#include "runtime/mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "runtime/platform.h"

namespace vorlani {
namespace {

// The length is spelled out because a view made from the literal alone would stop before the zero
// byte.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::size_t PAGE_POSITION_OFFSET = 6;
// A 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025 = 65307.
constexpr std::size_t LARGEST_PAGE = 65307;
constexpr std::string_view VORBIS_MARK = "\1vorbis";
// Counted from the mark: 7 bytes of mark, 4 of version and 1 of channel count come before the
// rate.
constexpr std::size_t VORBIS_RATE_OFFSET = 12;
constexpr std::size_t FIRST_PAGE = 58;

std::string read_part(std::ifstream& file, std::size_t from, std::size_t count) {
    std::string bytes(count, '\0');
    file.seekg(static_cast<std::streamoff>(from));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

// Builds from the highest byte down, so 44 AC 00 00 gives 0xAC44, or 44100. A number that would
// run past the end reads as 0.
template <class Number>
Number little_endian(std::string_view bytes, std::size_t at) {
    Number value = 0;
    if (at + sizeof(Number) > bytes.size()) return value;
    for (std::size_t i = sizeof(Number); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void advance_fade(Mixer::Track& track) {
    if (track.fade_elapsed >= track.fade_frames) return;
    const bool done = ++track.fade_elapsed == track.fade_frames;
    const double progress = static_cast<double>(track.fade_elapsed) / track.fade_frames;
    // From 1 to 0 over 4 frames this gives 0.75, 0.5, 0.25, 0; the last step takes fade_to itself,
    // free of rounding.
    track.gain = done ? track.fade_to : track.fade_from + (track.fade_to - track.fade_from) * progress;
}

}  // namespace

double ogg_seconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < static_cast<std::streamoff>(FIRST_PAGE)) return 0;
    const auto size = static_cast<std::size_t>(file.tellg());
    const std::size_t tail_size = std::min(size, LARGEST_PAGE);
    const std::string head = read_part(file, 0, FIRST_PAGE);
    const std::string tail = read_part(file, size - tail_size, tail_size);

    const std::size_t header = head.find(VORBIS_MARK);
    // The last page's position counts the samples of the whole stream: 441000 at a rate of 44100
    // makes 10 seconds.
    const std::size_t last_page = tail.rfind(PAGE_MARK);
    if (header == std::string::npos || last_page == std::string::npos) return 0;
    const auto rate = little_endian<std::uint32_t>(head, header + VORBIS_RATE_OFFSET);
    const auto samples = little_endian<std::uint64_t>(tail, last_page + PAGE_POSITION_OFFSET);
    return rate == 0 ? 0 : static_cast<double>(samples) / rate;
}

Mixer::Mixer(Platform& platform) : platform_(platform) {}

// Calls the speakers, so the platform must outlive the mixer.
Mixer::~Mixer() { stop_all(); }

void Mixer::advance() {
    // Walking every track that was ever heard would wait on memory for each, every frame.
    std::erase_if(fading_, [](Track* faded) {
        advance_fade(*faded);
        return faded->fade_elapsed >= faded->fade_frames;
    });

    Speakers& speakers = platform_.speakers();
    for (Voice& voice : voices_) {
        const Track& played = *voice.track;
        const double gain = played.gain * master_gain_;
        if (!voice.started) speakers.start(voice.id, played.path, voice.loop);
        // Telling the speakers what they already hear would only hold up their own thread.
        if (!voice.started || gain != voice.heard_gain || played.pitch != voice.heard_pitch ||
            voice.paused != voice.heard_paused) {
            speakers.adjust(voice.id, gain, played.pitch, voice.paused);
            voice.heard_gain = gain;
            voice.heard_pitch = played.pitch;
            voice.heard_paused = voice.paused;
        }
        voice.started = true;
        // Counts sound rather than time: at pitch 2 a voice runs out in half the frames, and a
        // paused one stands still.
        if (!voice.paused) voice.frames_played += played.pitch;
    }

    // The speakers run a little behind, so they are left to finish these by themselves.
    std::erase_if(voices_, [](const Voice& voice) {
        return !voice.loop && voice.frames_played >= voice.track->seconds * FRAMES_PER_SECOND;
    });
}

// The file is read only on the first request, so one missing then stays missing. Rehashing an
// unordered_map leaves its elements in place, which keeps the pointers to them good.
Mixer::Track& Mixer::track(Sound sound) {
    const auto [place, is_new] = tracks_.try_emplace(sound.hash());
    Track& found = place->second;
    if (is_new && sound) {
        found.path = fmt::format("{}/sounds/{}.ogg", platform_.asset_folder(), sound.name());
        found.seconds = ogg_seconds(found.path);
    }
    return found;
}

void Mixer::fade(Sound sound, double gain, int frames) {
    Track& faded = track(sound);
    faded.fade_from = faded.gain;
    faded.fade_to = gain;
    faded.fade_frames = frames;
    faded.fade_elapsed = 0;
    // With no frames the gain jumps at once, and a fade under way is dropped by the next
    // advance().
    if (frames <= 0) {
        faded.gain = gain;
    } else if (std::ranges::find(fading_, &faded) == fading_.end()) {
        fading_.push_back(&faded);
    }
}

void Mixer::play(Sound sound, bool loop) {
    Track& wanted = track(sound);
    if (wanted.seconds > 0) {
        voices_.push_back({.id = ++last_voice_id_, .sound = sound, .track = &wanted, .loop = loop});
    } else if (sound && !wanted.reported_missing) {
        wanted.reported_missing = true;
        platform_.log(fmt::format("Missing sound: {}", sound.name()));
    }
}

void Mixer::stop(Sound sound) {
    for (const Voice& voice : voices_) {
        // The speakers have not yet heard of a voice that advance() never started.
        if (voice.sound == sound && voice.started) platform_.speakers().stop(voice.id);
    }
    std::erase_if(voices_, [sound](const Voice& voice) { return voice.sound == sound; });
}

void Mixer::stop_all() {
    while (!voices_.empty()) stop(voices_.front().sound);
}

// Touches only voices already there; a later play() of the same sound starts unpaused.
void Mixer::set_paused(Sound sound, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.sound == sound) voice.paused = paused;
    }
}

void Mixer::set_all_paused(bool paused) {
    for (Voice& voice : voices_) voice.paused = paused;
}

}  // namespace vorlani
