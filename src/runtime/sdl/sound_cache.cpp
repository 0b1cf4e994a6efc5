/*
 * Pairs a list in order of use with a map of iterators into it, so that finding, reordering and
 * evicting need no walk through the list.
 */
#include "runtime/sdl/sound_cache.h"

namespace vorlani {

DecodedSound::~DecodedSound() { alDeleteBuffers(static_cast<ALsizei>(parts_.size()), parts_.data()); }

std::shared_ptr<const DecodedSound> SoundCache::find(const std::string& path) {
    const auto found = by_path_.find(path);
    if (found == by_path_.end()) return nullptr;
    // Splicing relinks the node in place, so the iterator in the map stays valid.
    kept_.splice(kept_.begin(), kept_, found->second);
    return found->second->second;
}

void SoundCache::keep(const std::string& path, std::shared_ptr<const DecodedSound> sound) {
    if (by_path_.contains(path) || !keeps(sound->bytes())) return;
    // Never reaches back() on an empty list: bytes_ is then 0, and keeps() has refused anything
    // above the bound.
    while (bytes_ + sound->bytes() > bound_) {
        bytes_ -= kept_.back().second->bytes();
        by_path_.erase(kept_.back().first);
        kept_.pop_back();
    }
    bytes_ += sound->bytes();
    kept_.emplace_front(path, std::move(sound));
    by_path_[path] = kept_.begin();
}

void SoundCache::clear() {
    by_path_.clear();
    kept_.clear();
    bytes_ = 0;
}

}  // namespace vorlani
