#include "runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vorlani {
namespace {

constexpr const char* LOCK_FILE = "running.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / LOCK_FILE;
    // Not passed on to a program that the game starts, such as the browser, which would hold it after the game ends.
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A lock needs no writing, so one left by a copy that could write serves in a folder that has become read-only.
    if (file_ < 0) file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ < 0) return;
    // The lock belongs to this open file, so it holds against a second opening even within one process.
    int taken = 0;
    do {
        taken = ::flock(file_, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        state_ = HELD;
    } else {
        state_ = errno == EWOULDBLOCK ? TAKEN : UNAVAILABLE;
        ::close(file_);
        file_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace vorlani
