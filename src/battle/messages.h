#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vorlani {

/// The line on screen, in slot 0, and those waiting behind it. Empty slots are passed over.
class Messages {
public:
    /// Writing past the last slot makes more.
    std::string& operator[](std::size_t slot) {
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        return slots_[slot];
    }
    const std::string& shown() const { return slots_.front(); }

    /// Puts a line behind all that are waiting.
    void queue(std::string line) { slots_.push_back(std::move(line)); }

    /// False when nothing was waiting.
    bool show_next() {
        const auto next = std::find_if(slots_.begin() + 1, slots_.end(), [](auto& line) { return !line.empty(); });
        if (next == slots_.end()) return false;
        slots_.erase(slots_.begin(), next);
        return true;
    }

    void drop_waiting() { slots_.resize(1); }

private:
    std::vector<std::string> slots_{""};
};

}  // namespace vorlani
