#pragma once

#include <cstdint>
#include <filesystem>

#include "runtime/platform.h"

namespace vorlani {

/// A file larger than this is refused unread, as if it could not be read. A late-game save is some 200 KB, and reading
/// a huge file whole would hold the game up, or end it for want of memory. Even one under the limit is read whole,
/// eight of them for the slot screen, so the limit keeps no more than ten times that.
constexpr std::uintmax_t LARGEST_FILE = 2 << 20;

/// The working folder on disk. A name that leads out of the two folders names no file.
class DiskFiles : public FileSystem {
public:
    /// The save folder is made when it is first written to.
    DiskFiles(std::filesystem::path save_folder, std::filesystem::path shipped_folder);

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

private:
    std::optional<std::filesystem::path> find(std::string_view name) const;

    std::filesystem::path save_folder_, shipped_folder_;
};

/// Where the running program lies.
std::filesystem::path program_folder();
/// `application` under $XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path user_data_folder(std::string_view application);

}  // namespace vorlani
