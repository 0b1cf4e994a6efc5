#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The working folder: a file is read from the save folder or else from beside the program, and always written to
// the save folder. A write or a copy replaces its file whole or not at all.

namespace vorlani {

bool file_exists(std::string_view name);
std::optional<std::string> read_file(std::string_view name);
/// Without the line breaks (LF, CRLF or CR) or a byte-order mark, and with bad UTF-8 replaced.
std::optional<std::vector<std::string>> read_lines(std::string_view name);
[[nodiscard]] bool write_file(std::string_view name, std::string_view bytes);
[[nodiscard]] bool copy_file(std::string_view from, std::string_view to);
/// True when the save folder no longer has the file.
bool delete_file(std::string_view name);

/// Without the line breaks (LF, CRLF or CR) or a byte-order mark.
std::vector<std::string_view> split_lines(std::string_view text);

/// Where a baked file such as "sprites/spr_logo.sprite" lies.
std::string asset_path(std::string_view name);

}  // namespace vorlani
