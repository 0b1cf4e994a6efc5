// All the pictures of content/art, by name. docs/art.md describes their sources.
#pragma once

#include <mutex>
#include <set>

#include "bake/art/colour.h"
#include "bake/art/script.h"

namespace vorlani::bake {

/// Inclusive pixels.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Picture {
    std::vector<Image> frames;  // at least one, all of one size
    int origin_x = 0, origin_y = 0;
    std::optional<Box> box;
    double fps = 0;
    int cell_width = 0, cell_height = 0;  // 0 unless it is a sheet
    std::set<Path> sources;               // every file that had a say in it
};

/// Reads the .art files at once, and draws each picture when it is first asked for. Safe to share between jobs.
class Art {
public:
    explicit Art(const Path& content);

    /// Whether a sprite or picture has this name.
    bool contains(const std::string& name) const;
    /// Throws ArtError for an unknown name. A job that uses it should pass its `sources` to Outputs::depend_on.
    const Picture& picture(const std::string& name) const;
    const Image& image(const std::string& name, size_t frame = 0) const { return picture(name).frames.at(frame); }

    /// Every block, in the order of files and lines.
    const std::vector<Block>& blocks() const { return blocks_; }
    /// The block that defines a name and then those that extend it. Throws ArtError for an unknown name.
    const std::vector<const Block*>& definition(const std::string& name) const;

    const Path& folder() const { return folder_; }
    Path palette_file() const { return folder_ / "palette"; }
    const Palette& palette() const { return palette_; }

private:
    Path folder_;
    Palette palette_;
    std::vector<Block> blocks_;
    std::map<std::string, std::vector<const Block*>> definitions_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Picture> drawn_;
};

}  // namespace vorlani::bake
