#pragma once

#include <string>

namespace vorlani::bake {

/// The code points of a text in an encoding that iconv knows, up to its first bad byte.
std::u32string recode(std::string bytes, const char* encoding);

}  // namespace vorlani::bake
