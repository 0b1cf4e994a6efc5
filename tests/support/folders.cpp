/*
 * Finds the source tree and keeps temporary folders for as long as their objects live.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vorlani {

std::filesystem::path source_folder() { return SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vorlani-test-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards the string holds the real path.
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vorlani
