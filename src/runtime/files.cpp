/*
 * Reads, writes and copies files through the platform's FileSystem and splits texts into lines.
 * read_lines() joins the steps: read_file() fetches the bytes, split_lines() cuts them, and
 * as_valid_utf8() makes each line a string of its own. A failed read comes back as an empty
 * optional, a failed write as false with a line in the log.
 */
#include "runtime/files.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/platform.h"
#include "runtime/runtime.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

FileSystem& files() { return runtime().platform().files(); }

std::string as_valid_utf8(std::string_view text) {
    // The byte must be unsigned: in a signed char, 0x80 and above would be negative and pass as
    // ASCII.
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return ascii ? std::string(text) : to_utf8(to_code_points(text));
}

}  // namespace

bool file_exists(std::string_view name) { return files().exists(name); }

std::optional<std::string> read_file(std::string_view name) { return files().read(name); }

std::vector<std::string_view> split_lines(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        const bool crlf = text.substr(line.size()).starts_with("\r\n");
        // The minimum covers a last line without a break. "a\r\nb" loses three bytes in the first
        // round, and a text that ends in a break gets no empty line after it.
        text.remove_prefix(std::min(line.size() + (crlf ? 2 : 1), text.size()));
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::vector<std::string>> read_lines(std::string_view name) {
    const auto bytes = read_file(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    // The views point into `bytes`, which ends with this function, so the lines are copied.
    for (std::string_view line : split_lines(*bytes)) lines.push_back(as_valid_utf8(line));
    return lines;
}

bool write_file(std::string_view name, std::string_view bytes) {
    if (files().write(name, bytes)) return true;
    debug_log(fmt::format("Could not write {}", name));
    return false;
}

bool copy_file(std::string_view from, std::string_view to) {
    const auto bytes = read_file(from);
    return bytes && write_file(to, *bytes);
}

bool delete_file(std::string_view name) { return files().remove(name); }

std::string asset_path(std::string_view name) {
    return fmt::format("{}/{}", runtime().platform().asset_folder(), name);
}

}  // namespace vorlani
