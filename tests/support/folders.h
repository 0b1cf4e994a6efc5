#pragma once

#include <filesystem>

namespace vorlani {

/// The top of the source tree.
std::filesystem::path source_folder();

/// An empty folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vorlani
