// Labelled contact pictures, for looking at art without baking it.
#include <algorithm>
#include <utility>

#include "bake/art/art.h"
#include "bake/art/creature.h"
#include "bake/art/effects.h"
#include "bake/art/sprites.h"
#include "bake/art/words.h"

namespace vorlani::bake {
namespace {

// The width decides where lines wrap, while the height matters just to largest_scale_that_fits, so
// a page can still come out taller than this.
constexpr int PAGE_WIDTH = 1600, PAGE_HEIGHT = 1400;  // what can be taken in at a glance
// LABEL_HEIGHT is in finished page pixels, so unlike the card's own size it is not multiplied by
// any scale.
constexpr int GAP = 6, LABEL_SCALE = 2, LABEL_HEIGHT = 13, LARGEST_SCALE = 8;
constexpr Rgba PAPER = rgb(0xF4F1EA), BACKING = rgb(0xB9D8C2);

struct Card {
    std::string label;
    Image image;
};
using Cards = std::vector<Card>;

/// Lays the cards out in lines. Without a page to draw on it only measures.
std::pair<int, int> lay_out(const Cards& cards, int scale, Rgba backing, Image* page) {
    // x and y are the top left corner of the next card; right and bottom grow to the size that the
    // page needs.
    int x = GAP, y = GAP, right = 0, bottom = 0;
    for (const Card& card : cards) {
        const Image label = tiny_text(card.label, INK);
        const int width = card.image.width * scale, height = card.image.height * scale;
        // A label wider than its picture widens the card, so that it can't run into its neighbour.
        const int room = std::max(width, label.width * LABEL_SCALE) + GAP;
        // The test x > GAP keeps a card that is wider than the page from wrapping off an empty
        // line. Cards 400 wide take 406 with the gap and start at 6, 412 and 818; a fourth at 1224
        // would end at 1630, so it wraps to `bottom`, which lies below the tallest card so far.
        if (x > GAP && x + room > PAGE_WIDTH) std::tie(x, y) = std::pair{GAP, bottom};
        if (page) {
            page->draw(label.resized(label.width * LABEL_SCALE, label.height * LABEL_SCALE), x, y);
            page->fill(x, y + LABEL_HEIGHT, width, height, backing);
            page->draw(card.image.resized(width, height), x, y + LABEL_HEIGHT);
        }
        x += room;
        right = std::max(right, x);
        bottom = std::max(bottom, y + LABEL_HEIGHT + height + GAP);
    }
    return {right, bottom};
}

// Tries scales from the largest down, measuring without drawing. Scale 1 is returned unmeasured as
// the last resort, so the result may still overflow the page.
int largest_scale_that_fits(const Cards& cards) {
    for (int scale = LARGEST_SCALE; scale > 1; --scale) {
        const auto [width, height] = lay_out(cards, scale, {}, nullptr);
        if (width <= PAGE_WIDTH && height <= PAGE_HEIGHT) return scale;
    }
    return 1;
}

/// "0-11,20" or "0..11,20".
std::vector<int> parse_list(const std::string& text) {
    std::string list;
    // Each '-' becomes "..", turning "0-11,20" into "0..11,20". A minus sign therefore can't be
    // passed through here.
    for (const char c : text) list += c == '-' ? std::string("..") : std::string(1, c);
    return Words({}, {}, {}, {}).list(list);
}

/// Its frames, or a sheet's cells; `wanted` narrows them down unless it is empty.
void add_picture(Cards& cards, const std::string& name, const Picture& picture, const std::vector<int>& wanted = {}) {
    const bool sheet = picture.cell_width > 0;
    bool named = false;
    for (int frame = 0; frame < std::ssize(picture.frames); ++frame) {
        const Image& whole = picture.frames[frame];
        const std::vector<Image> cells =
            sheet ? cut_up(whole, picture.cell_width, picture.cell_height) : std::vector{whole};
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            // `wanted` counts cells in a sheet and frames otherwise, so a wanted cell is shown
            // from each of the sheet's frames.
            const int index = sheet ? cell : frame;
            if (!wanted.empty() && std::ranges::count(wanted, index) == 0) continue;
            // Sheet cells in which all pixels have zero alpha are left out. A blank frame of an
            // ordinary picture is still shown.
            if (sheet && std::ranges::count(cells[cell].pixels, 0, &Rgba::a) == std::ssize(cells[cell].pixels))
                continue;
            // Cell 5 of a sheet's frame 2 is labelled "5/2", and in frame 0 just "5".
            std::string label = sheet && frame > 0 ? fmt::format("{}/{}", cell, frame) : std::to_string(index);
            // std::exchange hands back the old value, so the name goes on the first card that is
            // kept and later ones carry bare numbers. An ordinary picture whose first card is
            // frame 0 shows the name alone.
            if (!std::exchange(named, true)) label = sheet || index > 0 ? name + " " + label : name;
            cards.push_back({label, cells[cell]});
        }
    }
}

void add_file(Cards& cards, const Art& art, const Path& file) {
    if (file.extension() == ".svg") {
        const Figure figure = read_figure(parse_xml(read_file(file), file), file, art.palette());
        return cards.push_back({file.stem().string(), shade(figure).coloured()});
    }
    // Pictures are fetched by name, so blocks that share a name would otherwise add the same
    // picture again.
    std::set<std::string> shown;
    for (const Block& block : art.blocks()) {
        // The files themselves are compared, not the spelling of their paths, so a relative path
        // finds its blocks too.
        if (block.kind == Block::MACRO || !std::filesystem::equivalent(block.heading.file, file)) continue;
        if (shown.insert(block.name()).second) add_picture(cards, block.name(), art.picture(block.name()));
    }
}

// A picture name wins over a file of the same name. The part after ':' narrows a picture's frames,
// as in "name:0-3", but a path is tried whole, first as given and then inside the art folder.
void add_named(Cards& cards, const Art& art, const std::string& what) {
    const std::vector<std::string> pieces = split(what, ':');
    if (art.contains(pieces[0])) {
        return add_picture(cards, pieces[0], art.picture(pieces[0]),
                           pieces.size() > 1 ? parse_list(pieces[1]) : std::vector<int>{});
    }
    for (const Path& path : {Path(what), art.folder() / what}) {
        if (std::filesystem::is_regular_file(path)) return add_file(cards, art, path);
    }
    throw ArtError("there is no picture or file '{}'", what);
}

/// The battle picture; beside it the portrait and the icon, plain and in a rare, the dark and a reborn colouring.
Image overview(const Creature& creature) {
    Image card(BATTLE_SIZE + 2 * ICON_SIZE + 3, BATTLE_SIZE + 2);
    card.draw(creature.battle(1).coloured(), 0, 1);
    card.fill(BATTLE_SIZE + 6, 0, PORTRAIT_SIZE, PORTRAIT_SIZE, rgb(0xFFFFFF, 128));
    card.draw(creature.portrait(), BATTLE_SIZE + 6, 0);
    const Shaded icon = creature.icon();
    const int variants[] = {0, 1, 8, 11};
    // i % 2 picks the column and i / 2 the line, so the four icons form a square under the
    // portrait, with one pixel between them.
    for (int i = 0; i < 4; ++i) {
        card.draw(icon.coloured(creature.colouring(variants[i])), BATTLE_SIZE + 1 + i % 2 * (ICON_SIZE + 1),
                  PORTRAIT_SIZE + 1 + i / 2 * (ICON_SIZE + 1));
    }
    return card;
}

Image all_variants(const Creature& creature) {
    // The shading is worked out once and then coloured anew for each variant.
    const Shaded battle = creature.battle(1);
    std::vector<Image> frames;
    for (int variant = 0; variant < VARIANT_COUNT; ++variant)
        frames.push_back(battle.coloured(creature.colouring(variant)));
    return laid_out(frames, 9);
}

// The keys are also the words that show_art recognises, so a new entry here hides a picture of the
// same name whenever a list could follow it.
const std::map<std::string, Image (*)(const Creature&)> CREATURE_VIEWS = {
    {"creatures", overview},
    {"variants", all_variants},
    {"battle", [](const Creature& creature) { return creature.battle(1).coloured(); }},
    {"battle4", [](const Creature& creature) { return creature.battle(4).coloured(); }},
    {"icons", [](const Creature& creature) { return creature.icon().coloured(); }},
    {"portraits", [](const Creature& creature) { return creature.portrait(); }},
};

void add_creatures(Cards& cards, const Art& art, const std::string& view, std::vector<int> species) {
    const std::map<int, Path> files = creature_files(art.folder());
    // Numbers without a file are dropped quietly, which also ensures that files.at below finds its
    // entry.
    std::erase_if(species, [&](int number) { return !files.contains(number); });
    const size_t first = cards.size();
    // The slots are made before the parallel work starts. Each call then writes to its own
    // element, nothing is reallocated meanwhile, and the cards keep the order in which the species
    // were asked for.
    cards.resize(first + species.size());
    parallel_for(species.size(), [&](size_t i) {
        const Path& file = files.at(species[i]);
        cards[first + i] = {file.stem().string(), CREATURE_VIEWS.at(view)(Creature(file, art.palette()))};
    });
}

std::optional<std::string> take_option(std::vector<std::string>& arguments, const std::string& name) {
    const auto option = std::ranges::find(arguments, name);
    // The distance to the end is 0 when the option is absent and 1 when it has no value after it.
    // In the second case the name stays in the list.
    if (arguments.end() - option < 2) return {};
    // The value is copied out before erase shifts the later arguments over it.
    const std::string value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

}  // namespace

// `arguments` must hold at least the content folder, which is read first.
void show_art(const std::vector<std::string>& arguments) {
    const Art art(arguments[0]);
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Options are removed before anything else is looked at, so they may stand anywhere and the
    // output name still ends up last.
    const auto scale_option = take_option(rest, "--scale"), backing_option = take_option(rest, "--back");
    if (rest.empty() || !rest.back().ends_with(".png")) throw ArtError("name the .png file to write last");

    Cards cards;
    for (size_t i = 0; i + 1 < rest.size(); ++i) {
        // The list and the output name must both follow a view. With "creatures 0-8 out.png", i +
        // 2 is 2 and the size 3, so it is a view; with "creatures out.png" the word is looked up
        // as a picture or file.
        if (CREATURE_VIEWS.contains(rest[i]) && i + 2 < rest.size()) {
            add_creatures(cards, art, rest[i], parse_list(rest[i + 1]));
            ++i;
        } else {
            add_named(cards, art, rest[i]);
        }
    }
    if (cards.empty()) throw ArtError("there is nothing to show");

    const int scale =
        scale_option ? std::max(1, Line{"--scale"}.to_integer(*scale_option)) : largest_scale_that_fits(cards);
    // The first pass measures and the second draws. Both need the same cards and scale, or the
    // cards would not fit the page made between them.
    const auto [width, height] = lay_out(cards, scale, {}, nullptr);
    Image page(width, height, PAPER);
    lay_out(cards, scale, backing_option ? art.palette().colour(*backing_option) : BACKING, &page);
    write_png(rest.back(), page);
}

}  // namespace vorlani::bake
