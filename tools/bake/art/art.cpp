/*
 * Loads the blocks of all .art files at construction and indexes them by name, then paints
 * pictures on demand and keeps them. After construction the blocks no longer change; the cache of
 * drawn pictures is the one thing that jobs alter, and the mutex guards it.
 */
#include "bake/art/art.h"

#include <algorithm>

#include "bake/art/painter.h"

namespace vorlani::bake {

Art::Art(const Path& content) : folder_(content / "art"), palette_(Palette::read(palette_file())) {
    for (const Path& file : find_files(folder_, ".art")) {
        std::ranges::move(parse_script(read_lines(file)), std::back_inserter(blocks_));
    }
    // Definitions point into blocks_, so this may start only when the vector has stopped growing.
    // Extensions wait for a second pass, because they may be read before the block they extend.
    for (const Block& block : blocks_) {
        if (block.kind == Block::EXTENSION) continue;
        const auto [entry, fresh] = definitions_.insert({block.name(), {&block}});
        const Line& first = entry->second[0]->heading;
        if (!fresh)
            block.heading.fail(fmt::format("'{}' is already defined at {}:{}", block.name(), first.file, first.number));
    }
    for (const Block& block : blocks_) {
        if (block.kind != Block::EXTENSION) continue;
        // contains() denies macros, so a macro cannot be extended either.
        if (!contains(block.name())) block.heading.fail(fmt::format("there is no '{}' to extend", block.name()));
        definitions_[block.name()].push_back(&block);
    }
}

bool Art::contains(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found != definitions_.end() && found->second[0]->kind != Block::MACRO;
}

const std::vector<const Block*>& Art::definition(const std::string& name) const {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) throw ArtError("no art is named '{}'", name);
    return found->second;
}

const Picture& Art::picture(const std::string& name) const {
    {
        // The lock ends with this scope. paint() is handed this Art, and a nested call to
        // picture() would deadlock if the lock were still held.
        const std::lock_guard lock(mutex_);
        if (const auto found = drawn_.find(name); found != drawn_.end()) return found->second;
    }
    // Two jobs may draw the same picture at once; that costs less than making one wait.
    Picture picture = paint(*this, name);
    const std::lock_guard lock(mutex_);
    // If another job was faster, its picture stays and this one is dropped. References into a map
    // survive later insertions, so callers may keep the result.
    return drawn_.try_emplace(name, std::move(picture)).first->second;
}

}  // namespace vorlani::bake
