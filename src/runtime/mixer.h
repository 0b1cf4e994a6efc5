#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/names.h"

namespace vorlani {

class Platform;

/// The state behind audio.h. The speakers hear of a frame's changes together, so a sound that is started and then
/// turned down is never heard at its old gain.
class Mixer {
public:
    /// What belongs to a sound rather than to one playing of it.
    struct Track {
        std::string path;
        /// 0 for a sound that does not exist.
        double seconds = 0;
        double gain = 1, pitch = 1;
        /// Set by fade().
        double fade_from = 0, fade_to = 0;
        int fade_frames = 0, fade_elapsed = 0;
        bool reported_missing = false;
    };

    /// One playing of a sound.
    struct Voice {
        int id = 0;
        Sound sound;
        /// Its sound's, which stays where it is while the mixer lives.
        Track* track = nullptr;
        bool loop = false;
        bool paused = false;
        bool started = false;
        double frames_played = 0;
        /// What the speakers were last told, once started.
        double heard_gain = 0, heard_pitch = 0;
        bool heard_paused = false;
    };

    explicit Mixer(Platform& platform);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// One frame.
    void advance();

    Track& track(Sound sound);
    /// Moves the sound's gain from where it is to this one over that many frames, in place of any fade under way.
    void fade(Sound sound, double gain, int frames);
    const std::vector<Voice>& voices() const { return voices_; }

    void play(Sound sound, bool loop);
    void stop(Sound sound);
    void stop_all();
    void set_paused(Sound sound, bool paused);
    void set_all_paused(bool paused);
    void set_master_gain(double gain) { master_gain_ = gain; }

private:
    Platform& platform_;
    std::unordered_map<std::uint64_t, Track> tracks_;
    /// The tracks under a fade, which are the only ones that change by themselves from frame to frame.
    std::vector<Track*> fading_;
    std::vector<Voice> voices_;
    double master_gain_ = 1;
    int last_voice_id_ = 0;
};

/// Read from the first and last pages of an Ogg Vorbis file, without decoding it. 0 when it is no such file.
double ogg_seconds(const std::string& path);

}  // namespace vorlani
