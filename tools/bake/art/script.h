// The structure of an .art file: blocks of statements.
#pragma once

#include <memory>

#include "bake/source.h"

namespace vorlani::bake {

struct Statement {
    Line line;                    // `words` holds only this statement's share of the line
    std::vector<Line> data;       // the rows of a grid or the elements of an inline figure
    std::vector<Statement> body;  // of a loop
};

struct Block {
    enum Kind { SPRITE, PICTURE, MACRO, EXTENSION };

    Kind kind;
    Line heading;
    std::shared_ptr<const std::vector<Statement>> preamble;  // what its file says before the first block
    std::vector<Statement> statements;

    const std::string& name() const { return heading.word(1); }
};

std::vector<Block> parse_script(const std::vector<Line>& lines);

}  // namespace vorlani::bake
