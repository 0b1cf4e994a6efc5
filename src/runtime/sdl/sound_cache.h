#pragma once

#include <AL/al.h>

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vorlani {

/// A short sound decoded whole into OpenAL buffers, which are played one after the other and which every playing of it
/// shares.
class DecodedSound {
public:
    /// Takes over the buffers, which hold that many bytes of samples between them.
    DecodedSound(std::vector<ALuint> parts, long rate, double length, std::size_t bytes)
        : parts_(std::move(parts)), rate_(rate), length_(length), bytes_(bytes) {}
    ~DecodedSound();
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;

    const std::vector<ALuint>& parts() const { return parts_; }
    long rate() const { return rate_; }
    /// In samples.
    double length() const { return length_; }
    std::size_t bytes() const { return bytes_; }

private:
    std::vector<ALuint> parts_;
    long rate_;
    double length_;
    std::size_t bytes_;
};

/// The short sounds decoded so far, the least recently played going first once they hold more than their bound.
/// A sound that goes while it still plays keeps its buffer until it ends.
class SoundCache {
public:
    /// Sounds longer than this, decoded, are streamed every time.
    static constexpr std::size_t LONGEST_KEPT = 256 * 1024;
    static constexpr std::size_t DEFAULT_BOUND = 512 * 1024;

    explicit SoundCache(std::size_t bound = DEFAULT_BOUND) : bound_(bound) {}

    /// Null unless kept; counts as playing it.
    std::shared_ptr<const DecodedSound> find(const std::string& path);
    void keep(const std::string& path, std::shared_ptr<const DecodedSound> sound);
    bool keeps(std::size_t bytes) const { return bytes <= std::min(LONGEST_KEPT, bound_); }
    /// Decoded bytes kept.
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    using Kept = std::pair<std::string, std::shared_ptr<const DecodedSound>>;

    std::size_t bound_;
    std::size_t bytes_ = 0;
    /// The most recently played first.
    std::list<Kept> kept_;
    std::unordered_map<std::string, std::list<Kept>::iterator> by_path_;
};

}  // namespace vorlani
