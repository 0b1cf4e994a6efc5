/*
 * Passes the game's requests to the machine on to the platform or the runtime, so that callers
 * need hold neither. Only links, hashing and screenshots have work of their own done here; the
 * rest go straight through, and what comes back is returned as it is.
 */
#include "runtime/system.h"

#include <sha1.h>

#include <algorithm>
#include <array>

#include "runtime/files.h"
#include "runtime/platform.h"
#include "runtime/runtime.h"

namespace vorlani {
namespace {

Platform& platform() { return runtime().platform(); }

}  // namespace

Window& window() { return platform().window(); }
Store& store() { return platform().store(); }

void debug_log(std::string_view line) { platform().log(line); }

double clock_milliseconds() { return platform().milliseconds(); }
int weekday() { return platform().weekday(); }
std::optional<SystemInfo> system_info() { return platform().system_info(); }

std::string clipboard_text() { return platform().clipboard_text(); }
bool set_clipboard_text(std::string_view text) { return platform().set_clipboard_text(text); }

bool open_link(std::string_view url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // Refuses spaces and control characters. Bytes are taken unsigned, so those of UTF-8 letters,
    // 0x80 and up, pass rather than count as negative.
    const bool plain = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    return web && plain && platform().open_link(url);
}

std::string sha1_hex(std::string_view bytes) {
    // The length has room for the closing zero, at which the returned string ends.
    std::array<char, SHA1_DIGEST_STRING_LENGTH> digest{};
    SHA1Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest.data());
    return digest.data();
}

bool saves_kept_to_one_copy() { return platform().saves_kept_to_one_copy(); }

void show_message(std::string_view message) { platform().show_message(message); }
bool ask_yes_no(std::string_view question) { return platform().ask_yes_no(question); }

std::optional<std::string> ask_text(std::string_view prompt, std::string_view suggestion) {
    return platform().ask_text(prompt, suggestion);
}

bool save_screenshot(std::string_view file) {
    const Image& screen = runtime().screen();
    // With an empty screen this fails before anything is encoded or written.
    return !screen.pixels.empty() && write_file(file, encode_png(screen));
}

void restart_game() { runtime().request_restart(); }
void end_game() { runtime().request_end(); }

}  // namespace vorlani
