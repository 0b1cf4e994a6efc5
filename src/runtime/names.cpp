/*
 * Stores each distinct text once, in set nodes that never move, so views stay valid.
 */
#include "runtime/names.h"

#include <set>
#include <string>

namespace vorlani {

std::string_view intern(std::string_view text) {
    static std::set<std::string, std::less<>> kept;
    const auto found = kept.find(text);
    return found != kept.end() ? *found : *kept.emplace(text).first;
}

}  // namespace vorlani
