#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/gate.h"
#include "runtime/names.h"

namespace vorlani {

/// One subject of a line of census.txt or places.txt: KIND SUBJECT[*COUNT]...[: WORDS] [if CONDITION].
struct Listed {
    /// "file:line".
    std::string place;
    Room room;
    std::string kind, subject;
    int count = 1;
    std::vector<std::string> words;
    /// As written, from its "if" on.
    std::string condition;
    Gate gate;

    std::string text() const;
};

/// A file of tests/content/.
std::vector<Listed> read_listing(std::string_view name);

}  // namespace vorlani
