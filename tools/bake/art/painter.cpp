/*
 * Runs the statements of a definition's blocks in order and collects what they draw into one
 * picture. A table maps most command words to handler methods, and shape names go straight to the
 * drawing handler. The handlers share the painter's state: cell size, selected frames, current
 * cell and the mask set by conditions. Names and colours travel separately in a context, which
 * blocks and loop passes receive as a copy. A drawing statement yields a layer for each selected
 * frame, placed on that frame's current cell, and the cells are joined into whole frames at the
 * end. Size has to be settled before the first drawing.
 */
#include "bake/art/painter.h"

#include <algorithm>
#include <utility>

#include "bake/art/imports.h"

namespace vorlani::bake {
namespace {

// The outermost block counts as well, so 48 blocks may be open at once and the 49th throws. A long
// chain of macros that never repeats would meet the same limit.
constexpr int DEEPEST_NESTING = 48;

/// Counts the pictures and macros being drawn inside one another, to catch one that contains itself.
class Nesting {
public:
    Nesting() {
        // The test stands before the increment because a constructor that throws gets no matching
        // destructor call, and the count would stay one too high for the rest of the thread.
        if (depth_ >= DEEPEST_NESTING) throw ArtError("a picture or macro contains itself");
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    // Static, because paint() makes a new Painter for each picture and a count held in one painter
    // would start again at 0. Being thread_local, it doesn't add up pictures painted in parallel.
    static inline thread_local int depth_ = 0;
};

/// What the words of a statement mean where it stands.
struct Context {
    Scope scope;
    Palette palette;
};

class Painter {
public:
    using Command = void (Painter::*)(const Statement&, Context&);
    static const std::map<std::string_view, Command> COMMANDS;

    // The palette file is listed as a source from the start; run_block() adds the file of each
    // block it enters.
    explicit Painter(const Art& art) : art_(art) { picture_.sources = {art.palette_file()}; }

    Picture paint(const std::vector<const Block*>& blocks) {
        const Line& heading = blocks[0]->heading;
        // A heading may carry the size: "sprite hero 16 24" becomes the statement "size 16 24". It
        // is a copy of the heading's line, so an error in it is reported there. The preamble runs
        // first so that the size can use its names. This context is then dropped, and run_block()
        // runs the preamble again for the body.
        if (heading.words.size() > 2) {
            Statement size{heading};
            size.line.words.erase(size.line.words.begin());
            size.line.words[0] = "size";
            Context context{{}, art_.palette()};
            run(*blocks[0]->preamble, context);
            run({size}, context);
        }
        for (const Block* block : blocks) {
            // An extension draws on the first frame, wherever the block before it left off.
            if (block != blocks[0] && !frames_.empty()) select(0, 1);
            // Each block starts with empty names and the art's own palette, so a `let` in one
            // block is unknown in the next. Size, frames and cells belong to the painter and carry
            // over.
            run_block(*block, {{}, art_.palette()});
        }
        if (width_ == 0 || height_ == 0) heading.fail("this has no size and draws nothing");
        // A definition that sets a size but draws nothing still gives one blank frame.
        if (frames_.empty()) open_frames(1);
        return assembled();
    }

private:
    // The context is taken by value, so what a macro defines ends with it. `caller` is the scope
    // in which the arguments were written.
    void run_block(const Block& block, Context context, const std::vector<std::string>& arguments = {},
                   const Scope& caller = {}) {
        const Nesting nesting;
        picture_.sources.insert(block.heading.file);
        run(*block.preamble, context);
        // Arguments are bound after the preamble has run, so defaults can use the names it
        // defines.
        if (block.kind == Block::MACRO) context.scope = with_arguments(context.scope, block, arguments, caller);
        run(block.statements, context);
    }

    /// A parameter written "name=word" may be left out.
    static Scope with_arguments(Scope scope, const Block& macro, const std::vector<std::string>& arguments,
                                const Scope& caller) {
        // The first two words of the heading are the block's kind and its name.
        const std::vector<std::string> parameters(macro.heading.words.begin() + 2, macro.heading.words.end());
        if (arguments.size() > parameters.size())
            throw ArtError("'{}' takes {} values", macro.name(), parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            const size_t equals = parameters[i].find('=');
            // Without an equals sign `equals` is npos, and substr then returns the whole word. For
            // "macro tree x y=4", the call "use tree 3" binds x to 3 in the caller's scope and y
            // to 4 in the scope built so far, which already holds x.
            const std::string name = parameters[i].substr(0, equals);
            if (i >= arguments.size() && equals == name.npos) throw ArtError("'{}' needs its {}", macro.name(), name);
            scope = i < arguments.size() ? scope.with(name, arguments[i], caller)
                                         : scope.with(name, parameters[i].substr(equals + 1), scope);
        }
        return scope;
    }

    // The context is a reference, so `let` and `colours` act on the statements after them in the
    // same list.
    void run(const std::vector<Statement>& statements, Context& context) {
        for (const Statement& statement : statements) {
            try {
                const std::string& name = statement.line.word(0);
                // This check also protects the lookup in COMMANDS, whose std::out_of_range the
                // handler below would not catch. Shapes have no entry there and all go to draw().
                if (!is_command(name)) throw ArtError("unknown command '{}'", name);
                (this->*(is_shape(name) ? &Painter::draw : COMMANDS.at(name)))(statement, context);
            } catch (const ArtError& error) {
                statement.line.fail(error.what());
            }
        }
    }

    /// The words after the command.
    Words words_of(const Statement& statement, const Context& context, int index = 0) const {
        // The index counts from the first selected frame, not from the start of the picture. While
        // the number of frames is undecided count_ is 0, and the words see a count of 1 instead.
        Words words(statement.line.words, context.scope, context.palette,
                    {index, std::max(count_, 1), width_, height_});
        words.word();
        return words;
    }

    void set_property(const Statement& statement, Context& context) {
        Words in = words_of(statement, context);
        const std::string& name = statement.line.word(0);
        if (name == "size") {
            // canvas() makes images in the size known at that moment, so a later change would
            // leave cells of different sizes.
            if (drawn_) throw ArtError("the size comes before any drawing");
            width_ = in.size();
            height_ = in.size();
        } else if (name == "origin") {
            // A centred origin is only noted here, as the size may still be unknown; assembled()
            // works it out. The braces around the two reads below matter: they fix the order from
            // left to right, which the arguments of a function call would not.
            origin_centred_ = in.accept("centre");
            if (!origin_centred_)
                std::tie(picture_.origin_x, picture_.origin_y) = std::pair{in.integer(), in.integer()};
        } else if (name == "box") {
            picture_.box = {in.integer(), in.integer(), in.integer(), in.integer()};
        } else if (name == "fps") {
            picture_.fps = in.real();
        } else if (name == "cells") {
            columns_ = in.size();
            // The number of rows may be left out, since choose_cell() adds rows as they are
            // needed.
            if (!in.done()) rows_ = in.size();
        }
        in.expect_end();
    }

    void choose_cell(const Statement& statement, Context& context) {
        if (columns_ == 0) throw ArtError("'cells COLUMNS' comes before the first cell");
        Words in = words_of(statement, context);
        cell_ = in.integer();
        // A cell is given by its number or by column and row. With 4 columns, "cell 1 2" is 1 + 2
        // * 4 = 9, the same as "cell 9". It lies in row 9 / 4 = 2, so there must be at least 3
        // rows.
        if (!in.done()) cell_ += in.integer() * columns_;
        in.expect_end();
        if (cell_ < 0) throw ArtError("there is no cell {}", cell_);
        rows_ = std::max(rows_, cell_ / columns_ + 1);
    }

    void define_colours(const Statement& statement, Context& context) {
        for (Words in = words_of(statement, context); !in.done();) context.palette.define(in.word());
    }

    void let(const Statement& statement, Context& context) {
        if (statement.line.words.size() != 3) throw ArtError("expected let NAME VALUE, with no blanks in the value");
        // The value is stored along with the scope as it was before this definition.
        context.scope = context.scope.with(statement.line.word(1), statement.line.word(2), context.scope);
    }

    void loop(const Statement& statement, Context& context) {
        Words in = words_of(statement, context);
        const std::string name = in.word();
        std::vector<std::string> values;
        // After `in` come the values themselves, up to the end of the line; otherwise a single
        // word describes a list of whole numbers.
        if (in.accept("in")) {
            while (!in.done()) values.push_back(in.word());
        } else {
            for (const int number : in.list(in.word())) values.push_back(std::to_string(number));
            in.expect_end();
        }
        for (const std::string& value : values) {
            // Each pass gets a fresh copy, so names and colours set in the body are gone in the
            // next pass. Frames opened and cells chosen there remain, because they are the
            // painter's.
            Context inner{context.scope.with(name, value, context.scope), context.palette};
            run(statement.body, inner);
        }
    }

    void use(const Statement& statement, Context& context) {
        const Block& macro = *art_.definition(context.scope.expand(statement.line.word(1), {}))[0];
        if (macro.kind != Block::MACRO) throw ArtError("'{}' is not a macro; put it", macro.name());
        // The macro draws on the frames and cell selected here and starts from the caller's names
        // and colours. Its arguments are handed over as written, together with the scope to read
        // them in.
        run_block(macro, context, {statement.line.words.begin() + 2, statement.line.words.end()}, context.scope);
    }

    /// Whatever is drawn inside the statement goes only on the frames for which the condition holds.
    void conditional(const Statement& statement, Context& context) {
        std::vector<bool> allowed(std::max(count_, 1));
        for (int index = 0; index < std::ssize(allowed); ++index) {
            const Moment moment{index, std::max(count_, 1), width_, height_};
            // Asking the mask already in force makes nested conditions add up: a frame has to pass
            // them all.
            allowed[index] = is_allowed(index) &&
                             context.scope.evaluate(context.scope.expand(statement.line.word(1), moment), moment) != 0;
        }
        // Leaving here matters for commands that ignore the mask, such as `let`: they run once if
        // the condition holds on at least one frame, and otherwise not at all.
        if (std::ranges::count(allowed, true) == 0) return;
        Statement rest = statement;
        rest.line.words.erase(rest.line.words.begin(), rest.line.words.begin() + 2);
        // The new mask can go in only after the loop above has consulted the old one. The second
        // swap puts the old one back for the statements that follow.
        std::swap(allowed_, allowed);
        run({rest}, context);
        std::swap(allowed_, allowed);
    }

    // Frames beyond the end of the mask are allowed. An empty mask therefore permits everything,
    // and a mask of one entry, made before the frame count was known, doesn't hold back the later
    // frames that the drawing opens.
    bool is_allowed(int index) const { return index >= std::ssize(allowed_) || allowed_[index]; }

    void new_frames(const Statement& statement, Context& context) {
        Words in = words_of(statement, context);
        open_frames(statement.line.word(0) == "frame" ? 1 : in.done() ? 0 : in.size());
        in.expect_end();
    }

    /// With a count of 0, the first thing drawn will decide how many there are.
    void open_frames(int count) {
        // Selecting comes before resizing, since the old number of frames is the index of the
        // first new one. With 3 frames and a count of 2, frames 3 and 4 are selected.
        select(static_cast<int>(frames_.size()), count);
        frames_.resize(frames_.size() + count);
    }

    void revisit(const Statement& statement, Context& context) {
        Words in = words_of(statement, context);
        const std::vector<int> range =
            in.accept("all") ? std::vector<int>{0, static_cast<int>(frames_.size()) - 1} : in.list(in.word());
        in.expect_end();
        // The selection is one unbroken run, so a list holding 0 and 4 selects 0 to 4. `all`
        // without any frames gives 0 and -1, which the next check rejects.
        const auto [first, last] = std::ranges::minmax(range);
        if (first < 0 || last >= std::ssize(frames_)) throw ArtError("there are only {} frames so far", frames_.size());
        select(first, last - first + 1);
    }

    void select(int first, int count) {
        first_ = first;
        count_ = count;
        cell_ = 0;
    }

    Layer layer_of(const Statement& statement, const Context& context, int index) {
        // The words are read anew for each frame, because their values can depend on the frame's
        // index. The modifiers follow the shape's own words in the same reader, so they must be
        // read second.
        Words in = words_of(statement, context, index);
        const std::string& name = statement.line.word(0);
        Importer importer{art_, statement, in, picture_.sources, count_ == 0};
        Layer layer = name == "put"    ? importer.put()
                      : name == "grid" ? importer.grid()
                      : name == "svg"  ? importer.svg()
                                       : read_shape(name, in);
        apply_modifiers(layer, in);
        return layer;
    }

    void draw(const Statement& statement, Context& context) {
        std::optional<Layer> first;
        // The first layer has to be made before there is a canvas when it decides the size or the
        // number of frames.
        if (count_ == 0 || width_ == 0) {
            first = layer_of(statement, context, 0);
            if (width_ == 0) {
                // The cell reaches to the layer's right and bottom edges: a layer 16 wide placed
                // at x 2 makes a cell 18 wide, and at x -4 one 12 wide.
                width_ = std::max(0, first->x + first->frames[0].width);
                height_ = std::max(0, first->y + first->frames[0].height);
            }
            if (count_ == 0) {
                count_ = static_cast<int>(first->frames.size());
                frames_.resize(first_ + count_);
            }
        }
        for (int index = 0; index < count_; ++index) {
            // The layer made above serves for the first frame; the others are read again, now with
            // the final size and count.
            if (is_allowed(index))
                draw_layer(canvas(index), first && index == 0 ? *first : layer_of(statement, context, index), index);
        }
    }

    void apply(const Statement& statement, Context& context) {
        for (int index = 0; index < count_; ++index) {
            if (!is_allowed(index)) continue;
            Words in = words_of(statement, context, index);
            Layer layer{{canvas(index)}};
            apply_modifiers(layer, in);
            // Modifiers may change the image's size, but assembled() places cells at fixed steps,
            // so it is cut back to the size of a cell.
            canvas(index) = layer.frames[0].cropped(0, 0, width_, height_);
        }
    }

    Image& canvas(int index) {
        // From here on the size can't change. A blank cell is made on first use; later calls
        // return the same image, so drawings pile up in it.
        drawn_ = true;
        return frames_[first_ + index].try_emplace(cell_, width_, height_).first->second;
    }

    Picture assembled() {
        const int columns = std::max(columns_, 1);
        for (const auto& cells : frames_) {
            Image& frame = picture_.frames.emplace_back(columns * width_, rows_ * height_);
            // With 4 columns of 16 by 16 cells, cell 9 goes to column 1 and row 2, at (16, 32).
            // Cells that were never drawn stay blank.
            for (const auto& [cell, image] : cells)
                frame.draw(image, cell % columns * width_, cell / columns * height_);
        }
        if (columns_ > 0) std::tie(picture_.cell_width, picture_.cell_height) = std::pair{width_, height_};
        if (origin_centred_) std::tie(picture_.origin_x, picture_.origin_y) = std::pair{width_ / 2, height_ / 2};
        // This empties picture_, so it has to be the painter's last step.
        return std::move(picture_);
    }

    const Art& art_;
    Picture picture_;
    std::vector<std::map<int, Image>> frames_;  // each frame's cells; a plain picture has only cell 0
    int width_ = 0, height_ = 0;                // of a cell
    int columns_ = 0, rows_ = 1;
    int first_ = 0, count_ = 0, cell_ = 0;  // what is being drawn on
    std::vector<bool> allowed_;
    bool origin_centred_ = false, drawn_ = false;
};

// A name mapped to draw() needs its own branch in layer_of(), or it is looked up among the shapes
// and not found. Likewise, a name mapped to set_property() needs a branch there.
const std::map<std::string_view, Painter::Command> Painter::COMMANDS = {
    {"size", &Painter::set_property},
    {"origin", &Painter::set_property},
    {"box", &Painter::set_property},
    {"fps", &Painter::set_property},
    {"cells", &Painter::set_property},
    {"cell", &Painter::choose_cell},
    {"colours", &Painter::define_colours},
    {"let", &Painter::let},
    {"for", &Painter::loop},
    {"use", &Painter::use},
    {"if", &Painter::conditional},
    {"frame", &Painter::new_frames},
    {"frames", &Painter::new_frames},
    {"onto", &Painter::revisit},
    {"put", &Painter::draw},
    {"grid", &Painter::draw},
    {"svg", &Painter::draw},
    {"apply", &Painter::apply},
};

}  // namespace

// The parser asks this too, to tell where the rows of a grid end, so a new command or shape name
// also changes which rows can be read as data.
bool is_command(std::string_view word) { return Painter::COMMANDS.contains(word) || is_shape(word); }

Picture paint(const Art& art, const std::string& name) {
    const std::vector<const Block*>& blocks = art.definition(name);
    if (blocks[0]->kind == Block::MACRO) throw ArtError("'{}' is a macro; use it", name);
    return Painter(art).paint(blocks);
}

}  // namespace vorlani::bake
