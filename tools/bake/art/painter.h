// Carries out the statements of an .art block.
#pragma once

#include "bake/art/art.h"

namespace vorlani::bake {

/// Whether a statement can start with this word.
bool is_command(std::string_view word);

Picture paint(const Art& art, const std::string& name);

}  // namespace vorlani::bake
