#pragma once

#include <cstdint>
#include <string_view>

namespace vorlani {

/// Keeps a copy of the text for the rest of the run.
std::string_view intern(std::string_view text);

/// An asset, known by its name. The default value is "none".
template <class Tag>
class AssetName {
public:
    constexpr AssetName() = default;
    explicit consteval AssetName(const char* literal) : AssetName(std::string_view(literal), Lasting{}) {}

    /// For a name that is only known while the game runs.
    static AssetName named(std::string_view name) { return AssetName(intern(name), Lasting{}); }

    constexpr std::string_view name() const { return name_; }
    constexpr std::uint64_t hash() const { return hash_; }
    explicit constexpr operator bool() const { return !name_.empty(); }
    constexpr bool operator==(const AssetName& other) const { return hash_ == other.hash_; }

private:
    struct Lasting {};
    constexpr AssetName(std::string_view name, Lasting) : name_(name) {
        for (char letter : name) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
    }

    static constexpr std::uint64_t FNV_BASIS = 0xCBF29CE484222325;
    static constexpr std::uint64_t FNV_PRIME = 0x100000001B3;

    std::string_view name_;
    std::uint64_t hash_ = FNV_BASIS;
};

using Sprite = AssetName<struct SpriteTag>;
using Sound = AssetName<struct SoundTag>;
using Room = AssetName<struct RoomTag>;

}  // namespace vorlani
