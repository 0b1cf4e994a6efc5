#pragma once

#include <filesystem>

namespace vorlani {

/// Keeps a second copy of the game out of a save folder for as long as it lives. The system lets go of it when its
/// holder ends, however that happens, so a crash never leaves the folder locked.
class FolderLock {
public:
    enum State {
        HELD,
        /// By another copy of the game: this one must not touch the folder.
        TAKEN,
        /// The folder or its lock file cannot be made or opened, or the file system knows no locks. Nothing is kept
        /// out.
        UNAVAILABLE,
    };

    /// Makes the folder and its lock file where they are missing, which changes no other file.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int file_ = -1;
    State state_ = UNAVAILABLE;
};

}  // namespace vorlani
