/*
 * Turns the words a map writes after an instance's kind into fields and variable overrides, and
 * writes the finished instances out as text. A table of kinds says which words each kind accepts;
 * configure reads the words one by one against it until "if", after which the rest is the
 * condition. Doors are finished later by join_doors, which needs every room at once because the
 * two ends of a link may lie in different rooms. It has to run before the layout is built, which
 * drops doors that still lack a partner.
 */
#include "bake/rooms/instances.h"

#include <cstdio>

#include "bake/job.h"
#include "rooms/condition.h"

namespace vorlani::bake {
namespace {

using Names = std::vector<std::string>;

Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

const Names PERSON = {"my_message_key", "character_key", "my_name", "FACE_DOWN",   "FACE_LEFT",     "FACE_UP",
                      "FACE_RIGHT",     "rotate",        "nurse",   "collideable", "npc_is_surfing"};
const Names TRAINER = {"rebattleable",       "vanish_post_battle", "main_quest_advancing_battle",
                       "is_a_double_battle", "double_partner",     "dark_team",
                       "elite_ranger"};
const Names DOOR = {"room_to_go_to", "x_offset", "y_offset", "face_up", "face_down", "face_right", "face_left", "num"};
const Names TRIGGER = {"quest_num", "activate_regardless", "kill_after_cutscene", "kill_on_create_if_unneeded"};
const Names PICKUP = {"item_to_give", "item_quantity", "money_to_give", "msg1", "msg2", "msg3", "collideable"};

// The name lists stand above this table because it is built from them at start-up, in the order of
// the source. It never changes afterwards, so the pointers find_kind hands out stay good.
const std::vector<Kind> KINDS = {
    {"Npc", "npc", {"my_message_key", "frame"}, PERSON + Names{"onsen"}},
    {"Character", "character", {"character_key", "frame"}, PERSON + Names{"portrait"}},
    {"Trainer", "trainer", {"my_message_key", "frame", "team"}, PERSON + TRAINER},
    {"ObjectDialogue", "text", {"my_message_key"}, PERSON},
    {"Monster", "monster", {"frame"}, {"emoji_index"}},
    {"CutsceneTrigger", "trigger", {"script_to_execute", "quest_val"}, TRIGGER},
    {"Pickups", "item", {"item_to_give", "item_quantity"}, PICKUP},
    {"BerryBush", "berry", {"item_to_give"}, PICKUP},
    {"Door", "", {}, DOOR},
    {"CoordinatesDoor", "warp", {"to"}, DOOR + Names{"x_cord", "y_cord"}},
    {"TeleportPrep", "pad", {"to"}, {"room_to_go_to", "x_cord", "y_cord"}, "pad_floor"},
    {"FairyPortal", "portal", {"reciever"}, {"send", "x_offset", "y_offset", "player_direction"}},
    {"SurfingTrigger", "surf", {}, {"x_jump", "y_jump"}, "launch"},
    {"SurfingStop", "land", {}, {"x_jump", "y_jump"}, "mooring"},
    {"Fishing", "fish", {}, {}, "fish_shadow"},
    {"OpenShop", "shop", {"my_shop"}},
    {"Obstacle", "obstacle", {"frame"}},
    {"PathBlocker", "blocker", {"frame", "target_quest_target_value"}, {"target_quest", "stay_anyway"}},
    {"MonsterPuzzle", "pedestal", {"target_element"}},
    {"FairyChecker", "checker", {"target_monster", "frame"}},
    {"Collision", "block"},
    {"Bird", "bird"},
    {"Whirlpool", "whirlpool"},
    {"Fairy", "fairy"},
    {"Items", "", {"frame"}},
    {"Player"},
    {"Maiko"},
    {"OpenPc"},
    {"OpenFlight"},
    {"TradeTerminal"},
    {"BattleTerminal"},
    {"Cliff"},
    {"WorldBattlePoints"},
    {"CityDoors"},
    {"RangerBlockout"},
    {"SlotMachineDoor"},
    {"InvisibleBox"},
    {"SurfboardEvent"},
    {"Duskalina"},
    {"GreatFairies"},
    {"EggPatch"},
    {"MagmaCapsule1"},
    {"WreckedHovercraft"},
};

/// Short words and what they stand for. A "$" is the value that the word was given.
const std::map<std::string, Names> SHORTHAND = {
    {"look", {"frame=$"}},
    {"name", {"my_name=$"}},
    {"turns", {"rotate"}},
    {"surfing", {"npc_is_surfing"}},
    {"rematch", {"rebattleable"}},
    {"vanish", {"vanish_post_battle"}},
    {"advances", {"main_quest_advancing_battle"}},
    {"elite", {"elite_ranger"}},
    {"dark", {"dark_team"}},
    {"double", {"is_a_double_battle", "double_partner=$"}},
    {"slot", {"quest_num=$"}},
    {"any", {"activate_regardless"}},
    {"stays", {"kill_after_cutscene=0"}},
    {"kept", {"kill_on_create_if_unneeded=0"}},
    {"money", {"item_to_give=-1", "money_to_give=$"}},
    {"receives", {"send=0", "y_offset=16"}},
    {"room", {"room_to_go_to=$"}},
};

const Names TEXT_VARIABLES = {"my_name", "msg1", "msg2", "msg3", "script_to_execute", "my_shop", "room_to_go_to"};

constexpr int SURF_HOP = 2;
constexpr size_t TEAM_SIZE = 6;
constexpr int SPECIES_COUNT = 144;
/// Leaves an argument at its default.
const std::string SKIPPED = "-";

std::string direction_name(Spot direction) {
    return direction == NORTH ? "up" : direction == SOUTH ? "down" : direction == WEST ? "left" : "right";
}

class Configurer {
public:
    // The kind has to be one that find_kind knows, because its result is dereferenced here.
    Configurer(Instance& instance, Spot origin)
        : instance_(instance), line_(instance.source), kind_(*find_kind(instance.kind)), origin_(origin) {}

    // The order of the tests decides what a word means: shorthand, key=value, a direction, a size,
    // a flag of the kind, and last an unnamed argument. For a trainer, "double=3" becomes
    // is_a_double_battle, stored as 1, and double_partner=3. None of the meanings is itself a
    // shorthand key, so the recursion ends one level down.
    void read(const std::string& word) {
        const auto [key, value] = parse_setting(word);
        if (SHORTHAND.contains(key)) {
            for (const std::string& meaning : SHORTHAND.at(key)) {
                const bool wants_value = meaning.ends_with('$');
                if (wants_value && !value) line_.fail(fmt::format("expected {}=VALUE", key));
                read(wants_value ? meaning.substr(0, meaning.size() - 1) + *value : meaning);
            }
        } else if (value) {
            set(key, *value);
        } else if (const auto direction = parse_direction(word)) {
            point(*direction);
        } else if (const auto size = parse_size(word)) {
            instance_.scale = *size;
        } else if (kind_.takes(word)) {
            set(word, "1");
        } else {
            // Only unnamed words move this count on. For an Npc, "12 3" sets my_message_key to 12
            // and the frame to 3, while "- 3" uses up the first place without setting it.
            if (next_argument_ == kind_.arguments.size()) refuse(word);
            if (word != SKIPPED) set(kind_.arguments[next_argument_], word);
            ++next_argument_;
        }
    }

private:
    [[noreturn]] void refuse(const std::string& word) const {
        line_.fail(fmt::format("a {} does not take '{}'", kind_.name, word));
    }

    // A direction means a hop for kinds with x_jump, a lower-case face_ variable for doors and an
    // upper-case FACE_ variable for people. For a kind with none of these, check refuses the FACE_
    // name.
    void point(Spot direction) {
        std::string name = direction_name(direction);
        if (kind_.takes("x_jump")) {
            // One of x and y is zero in a direction, so their sum is its sign: left gives
            // x_jump=-2, down gives y_jump=2.
            instance_.way_out = direction;
            return set(direction.x ? "x_jump" : "y_jump", std::to_string((direction.x + direction.y) * SURF_HOP));
        }
        if (kind_.takes("face_" + name)) return set("face_" + name, "1");
        std::ranges::transform(name, name.begin(), ::toupper);
        set("FACE_" + name, "1");
    }

    // Frame and setup are fields of the instance, so they bypass check and are accepted for any
    // kind. The rest goes to overrides in reading order, and a repeated key is appended, not
    // replaced.
    void set(const std::string& key, const std::string& value) {
        if (key == "frame") {
            instance_.frame = line_.to_integer(value);
        } else if (key == "setup") {
            instance_.setup = value;
        } else if (key == "msg") {
            // "msg=Hello,Bye" fills msg1 and msg2. A fourth page would become msg4, which no kind
            // takes, so check refuses it.
            int page = 0;
            for (const std::string& text : split(value, ',')) set(fmt::format("msg{}", ++page), text);
        } else if (key == "to") {
            const auto target = parse_position(value, origin_);
            if (!target) line_.fail(fmt::format("'{}' is not a position", value));
            set("x_cord", std::to_string(target->x));
            set("y_cord", std::to_string(target->y));
        } else {
            check(key, value);
            instance_.overrides.emplace_back(key, value);
        }
    }

    // Flags arrive as "1" and so pass as integers. The result of to_integer is dropped, since
    // overrides hold text. A sprite is accepted for every kind, though none lists it.
    void check(const std::string& key, const std::string& value) const {
        if (key == "sprite") return;
        if (!kind_.takes(key)) refuse(key);
        if (key == "team") return check_team(value);
        if (std::ranges::count(TEXT_VARIABLES, key) == 0) line_.to_integer(value);
    }

    void check_team(const std::string& team) const {
        const Names members = split(team, ',');
        if (members.size() > TEAM_SIZE) line_.fail("a team has six members at most");
        for (const std::string& member : members) {
            const Names numbers = split(member, '/');
            if (numbers.size() != 2) line_.fail("a team is written species/level,species/level");
            const int species = line_.to_integer(numbers[0]), level = line_.to_integer(numbers[1]);
            // "143/1" passes, "144/1" and "7/0" do not; levels have no upper bound here.
            if (species < 0 || species >= SPECIES_COUNT || level < 1)
                line_.fail(fmt::format("nobody can field {}", member));
        }
    }

    Instance& instance_;
    const Line& line_;
    const Kind& kind_;
    Spot origin_;
    size_t next_argument_ = 0;
};

// The pointers lead into the vectors of rooms and instances, so neither may grow or be reordered
// while a DoorEnd is in use.
struct DoorEnd {
    const RoomPlan* room;
    Instance* door;
};

/// What the map says outright comes later in the list, and so wins.
void lead_to(Instance& door, const DoorEnd& partner) {
    // The remainder plus one lies between 1 and 1,000,000,000, which fits a signed 32-bit integer
    // and is never 0. Both ends hash the same link and so get the same number.
    constexpr uint64_t DOOR_NUMBERS = 1'000'000'000;
    // The partner's way out decides the landing: one leading down gives x_offset=0, y_offset=TILE
    // and face_down, so the player stands one tile beyond that door with their back to it.
    const Spot step = partner.door->way_out;
    // "num" has to be the very first override, because lacks_partner looks only there.
    door.overrides.insert(door.overrides.begin(), {{"num", std::to_string(1 + content_hash(door.link) % DOOR_NUMBERS)},
                                                   {"room_to_go_to", partner.room->name},
                                                   {"x_offset", std::to_string(step.x * TILE)},
                                                   {"y_offset", std::to_string(step.y * TILE)},
                                                   {"face_" + direction_name(step), "1"}});
}

}  // namespace

bool Kind::takes(const std::string& variable) const { return std::ranges::count(arguments + variables, variable) > 0; }

const Kind* find_kind(const std::string& word) {
    const auto found =
        std::ranges::find_if(KINDS, [&](const Kind& kind) { return kind.name == word || kind.alias == word; });
    return found == KINDS.end() ? nullptr : &*found;
}

void configure(Instance& instance, const Names& words, Spot origin) {
    Configurer configurer(instance, origin);
    const auto gate = std::ranges::find(words, "if");
    std::for_each(words.begin(), gate, [&](const std::string& word) { configurer.read(word); });
    if (gate == words.end()) return;
    instance.condition = fmt::format("{}", fmt::join(gate + 1, words.end(), " "));
    try {
        // The parsed condition is dropped, as the instance keeps the text. Parsing it here ties a
        // malformed one to the map line it came from.
        Condition::parse(instance.condition);
    } catch (const std::invalid_argument& fault) {
        instance.source.fail(fault.what());
    }
}

std::optional<Spot> parse_position(const std::string& word, Spot origin) {
    const bool in_pixels = word.starts_with('@');
    Spot spot;
    char rest = 0;
    // Adding the bool steps over the "@". The %c catches anything after the second number, so
    // "3,4x" scans three fields and is rejected.
    if (std::sscanf(word.c_str() + in_pixels, "%d,%d%c", &spot.x, &spot.y, &rest) != 2) return std::nullopt;
    return in_pixels ? spot : (origin + spot) * TILE;
}

void join_doors(std::vector<RoomPlan>& rooms) {
    std::map<std::string, std::vector<DoorEnd>> links;
    for (RoomPlan& room : rooms) {
        for (Instance& door : room.instances) {
            if (!door.link.empty()) links[door.link].push_back({&room, &door});
        }
    }
    for (const auto& [name, ends] : links) {
        if (ends.size() > 2) {
            const Line &first = ends[0].door->source, &second = ends[1].door->source;
            ends[2].door->source.fail(fmt::format("the door '{}' already joins {}:{} and {}:{}", name, first.file,
                                                  first.number, second.file, second.number));
        }
        // A lone end is passed over, not failed, so that lacks_partner can pick it out and
        // find_faults can report it.
        if (ends.size() < 2) continue;
        lead_to(*ends[0].door, ends[1]);
        lead_to(*ends[1].door, ends[0]);
    }
}

bool lacks_partner(const Instance& door) {
    return !door.link.empty() && (door.overrides.empty() || door.overrides[0].first != "num");
}

std::string instance_list(const std::vector<Instance>& instances) {
    std::string list;
    for (const Instance& instance : instances) {
        const Path file = instance.source.file;
        // Only the last folder and the file name are written, so the text does not depend on where
        // the maps are stored. An empty condition or setup still keeps its column.
        list += fmt::format("{}:{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}",
                            (file.parent_path().filename() / file.filename()).string(), instance.source.number,
                            instance.kind, instance.position.x, instance.position.y, instance.frame, instance.scale.x,
                            instance.scale.y, instance.condition, instance.setup);
        for (const auto& [variable, value] : instance.overrides) list += fmt::format("\t{}={}", variable, value);
        list += '\n';
    }
    return list;
}

}  // namespace vorlani::bake
