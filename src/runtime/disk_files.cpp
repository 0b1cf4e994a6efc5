/*
 * Keeps named files in a save folder laid over a shipped one. Lookups try the save folder first,
 * while writing and removing touch that folder alone. A write goes to a draft, is synced, and is
 * then renamed over the old file, so that a reader finds either the old bytes or the new ones,
 * whole. Failures come back as false or an empty optional. The free functions at the end work out
 * folders from the running program and the environment.
 */
#include "runtime/disk_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace vorlani {
namespace {

namespace fs = std::filesystem;

/// A file is written to `NAME.PID.tmp` first, so that two copies of the game never write into one draft.
constexpr std::string_view DRAFT_SUFFIX = ".tmp";

// The suffix goes on the full path, so the draft lies beside its file and the rename stays within
// one folder: `save.dat` in process 41 becomes `save.dat.41.tmp`.
fs::path draft_of(const fs::path& path, int pid) { return fmt::format("{}.{}{}", path.string(), pid, DRAFT_SUFFIX); }

// Any `..` step is refused, even in `a/../b`, which would end up inside. A name such as `a..b`
// passes, as whole steps are compared.
bool stays_inside(const fs::path& name) {
    return !name.empty() && name.is_relative() &&
           std::none_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

bool write_all(int file, std::string_view bytes) {
    // A write may take just part of the bytes, so the rest is offered again. A signal that came
    // before any byte went out means another try; a result of 0 counts as failure, or the loop
    // might never end.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool write_and_sync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // The bytes must be on disk before the caller renames the draft; otherwise a power cut could
    // leave the new name on an unfinished file.
    const bool stored = write_all(file, bytes) && ::fsync(file) == 0;
    // Closing comes first in the test so that it happens even when storing failed.
    return ::close(file) == 0 && stored;
}

/// Makes a rename outlast a power cut. Some file systems refuse, and the file is whole either way.
void sync_folder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

bool process_gone(std::string_view id) {
    int pid = 0;
    const auto [end, failed] = std::from_chars(id.data(), id.data() + id.size(), pid);
    // Signal 0 sends nothing and just asks whether the process exists. Any error but ESRCH, such
    // as a lack of permission, means it may be running. The whole text must be a positive number,
    // since 0 and negative ones name process groups to `kill`.
    return failed == std::errc{} && end == id.data() + id.size() && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

/// Drafts of `path` that a copy of the game left when it was cut short. Those of a copy still running stay.
void remove_stale_drafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), failed)) {
        const std::string name = entry.path().filename().string();
        // The length test keeps prefix and suffix from sharing the dot: `save.dat.tmp` starts with
        // `save.dat.` and ends with `.tmp`, but has 12 characters where those need 13, and the
        // length cut out below would wrap around.
        if (name.size() <= prefix.size() + DRAFT_SUFFIX.size() || !name.starts_with(prefix) ||
            !name.ends_with(DRAFT_SUFFIX)) {
            continue;
        }
        const std::string_view id =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - DRAFT_SUFFIX.size());
        if (process_gone(id)) ::unlink(entry.path().c_str());
    }
}

fs::path home_folder() {
    // An empty HOME counts as unset; then the user database is asked, and last comes the working
    // folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

DiskFiles::DiskFiles(fs::path save_folder, fs::path shipped_folder)
    : save_folder_(std::move(save_folder)), shipped_folder_(std::move(shipped_folder)) {}

std::optional<fs::path> DiskFiles::find(std::string_view name) const {
    if (!stays_inside(name)) return std::nullopt;
    // A saved file hides the shipped one of the same name. An error while looking counts as not
    // found.
    for (const fs::path& path : {save_folder_ / name, shipped_folder_ / name}) {
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

bool DiskFiles::exists(std::string_view name) const { return find(name).has_value(); }

std::optional<std::string> DiskFiles::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    // Opened at its end, the file tells its size at once; one that did not open gives -1, refused
    // below.
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > LARGEST_FILE) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that shrank since it was measured fails here, rather than coming back padded with
    // zeros.
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool DiskFiles::write(std::string_view name, std::string_view bytes) {
    if (!stays_inside(name)) return false;
    const fs::path path = save_folder_ / name;
    const fs::path draft = draft_of(path, ::getpid());
    // A folder that could not be made needs no report of its own, as opening the draft then fails.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    if (!write_and_sync(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // The new file is in place by now, so neither of these last steps changes the answer.
    sync_folder(path.parent_path());
    remove_stale_drafts(path);
    return true;
}

bool DiskFiles::remove(std::string_view name) {
    // A file already absent counts as removed. A shipped file of that name stays and is found
    // again.
    return stays_inside(name) && (::unlink((save_folder_ / name).c_str()) == 0 || errno == ENOENT);
}

fs::path program_folder() {
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    return failed ? fs::path(".") : program.parent_path();
}

fs::path user_data_folder(std::string_view application) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative path here is ignored, as it would depend on the working folder.
    const bool usable = data_home && fs::path(data_home).is_absolute();
    return (usable ? fs::path(data_home) : home_folder() / ".local" / "share") / application;
}

}  // namespace vorlani
