// The numbers in a prop's strokes.
#pragma once

#include <map>
#include <string>

#include "bake/source.h"

namespace vorlani::bake {

/// Whole-number arithmetic without blanks: "W/2-8", "(F%2)*3", "V=1". A bad formula fails the line.
int work_out(const std::string& formula, const std::map<char, int>& letters, const Line& line);

}  // namespace vorlani::bake
