/*
 * Turns the lines of an .art file into blocks in two passes. The first cuts lines into a flat list
 * of statements and hangs data rows on the statement before them. The second moves a single cursor
 * through that list, folding loop bodies by recursion and ending a block at the next heading.
 */
#include "bake/art/script.h"

#include <algorithm>
#include <map>

#include "bake/art/painter.h"

namespace vorlani::bake {
namespace {

const std::map<std::string, Block::Kind> HEADINGS = {
    {"sprite", Block::SPRITE}, {"picture", Block::PICTURE}, {"macro", Block::MACRO}, {"extend", Block::EXTENSION}};

/// Cuts a line at its semicolons.
void add_statements(std::vector<Statement>& statements, const Line& line) {
    bool fresh = true;
    for (std::string word : line.words) {
        if (fresh) statements.push_back({{line.file, line.number}});
        // A semicolon counts only at the end of a word: "red; dot" is cut, "a;b" is not. A
        // semicolon with no words before it leaves an empty statement, which is removed at once.
        fresh = word.ends_with(';');
        if (fresh) word.pop_back();
        if (!word.empty()) statements.back().line.words.push_back(word);
        if (statements.back().line.words.empty()) statements.pop_back();
    }
}

/// The command of a statement, behind any conditions.
std::string_view command_of(const Statement& statement) {
    // Each condition takes two words, so in "if A if B rect" the command is word 4.
    size_t index = 0;
    while (statement.line.word(index) == "if") index += 2;
    return statement.line.word(index);
}

bool is_data(const Line& line, std::string_view command) {
    if (line.words.empty()) return false;
    // Cutting at the semicolon lets "end;" be recognised. A row whose first word is also a
    // command, heading or `end` is read as a statement, not as data.
    const std::string first = split(line.words[0], ';')[0];
    const bool starts_statement = is_command(first) || HEADINGS.contains(first) || first == "end";
    return (command == "grid" || command == "svg") && !starts_statement;
}

std::vector<Statement> flat_statements(const std::vector<Line>& lines) {
    std::vector<Statement> statements;
    std::string command;
    for (const Line& line : lines) {
        if (is_data(line, command)) {
            // There is a statement to attach to, because `command` stays empty until one has been
            // read.
            statements.back().data.push_back(line);
        } else if (!line.words.empty()) {
            add_statements(statements, line);
            if (!statements.empty()) command = command_of(statements.back());
        }
    }
    return statements;
}

using Cursor = std::vector<Statement>::iterator;

/// Takes statements up to the next heading or unmatched `end`, folding loops as it goes.
std::vector<Statement> take_statements(Cursor& next, Cursor end) {
    std::vector<Statement> statements;
    while (next != end && !HEADINGS.contains(next->line.word(0)) && next->line.word(0) != "end") {
        Statement& statement = statements.emplace_back(std::move(*next++));
        if (command_of(statement) != "for") continue;
        // The cursor is shared with the recursive call, which leaves it on the `end` that closes
        // this loop.
        statement.body = take_statements(next, end);
        if (next == end || next->line.word(0) != "end") statement.line.fail("this loop has no end");
        ++next;
    }
    return statements;
}

}  // namespace

std::vector<Block> parse_script(const std::vector<Line>& lines) {
    std::vector<Statement> statements = flat_statements(lines);
    Cursor next = statements.begin();
    // All blocks of the file share this one list, and the painter runs it again for each of them.
    const auto preamble = std::make_shared<const std::vector<Statement>>(take_statements(next, statements.end()));
    for (const Statement& statement : *preamble) {
        const std::string& command = statement.line.word(0);
        if (command != "colours" && command != "let") statement.line.fail("expected sprite, picture, macro or extend");
    }

    std::vector<Block> blocks;
    while (next != statements.end()) {
        const Line heading = (next++)->line;
        // Statements are taken until a heading, an `end` or the end of the list, so whatever
        // passes this check is in HEADINGS.
        if (heading.word(0) == "end") heading.fail("there is no loop to end");
        blocks.push_back({HEADINGS.at(heading.word(0)), heading, preamble, take_statements(next, statements.end())});
    }
    return blocks;
}

}  // namespace vorlani::bake
