/*
 * Turns the names in a map file into entities and typed member values by way of two constant
 * tables. make_kind looks a kind up in KINDS and calls its maker. assign looks a variable up in
 * VARIABLES and tries the rows of that name until one fits the entity. A fitting row hands the
 * text to the read overload for the member's type, which parses it and tells whether it meant
 * anything. A kind or variable without a row cannot be reached from a map, so a new one needs its
 * row here.
 */
#include "rooms/kinds.h"

#include <charconv>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "battle/entry.h"
#include "data/new_monsters.h"
#include "overworld/ambient.h"
#include "overworld/creatures.h"
#include "overworld/doors.h"
#include "overworld/obstacle.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "overworld/player.h"
#include "overworld/props.h"
#include "overworld/service_points.h"
#include "overworld/terrain.h"
#include "runtime/entities.h"
#include "runtime/sprite.h"
#include "scenes/catalogue.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

// Gives all kinds a maker of the same signature, so that a plain function pointer can stand in the
// table.
template <class Kind>
std::unique_ptr<Entity> make() {
    return make_entity<Kind>();
}

// The class name is turned into the key, so renaming a class also changes the word that map files
// must use.
#define KIND(Kind) \
    { #Kind, make < Kind> }

// The keys are views of string literals, which outlive the table. DoorBase is entered by hand
// because maps call it Door.
const std::unordered_map<std::string_view, std::unique_ptr<Entity> (*)()> KINDS = {
    KIND(BattleTerminal),
    KIND(BerryBush),
    KIND(Bird),
    KIND(Character),
    KIND(CityDoors),
    KIND(Cliff),
    KIND(Collision),
    KIND(CoordinatesDoor),
    KIND(CutsceneTrigger),
    KIND(Duskalina),
    KIND(EggPatch),
    KIND(Fairy),
    KIND(FairyChecker),
    KIND(FairyPortal),
    KIND(Fishing),
    KIND(GreatFairies),
    KIND(InvisibleBox),
    KIND(Items),
    KIND(MagmaCapsule1),
    KIND(Maiko),
    KIND(Monster),
    KIND(MonsterPuzzle),
    KIND(Npc),
    KIND(ObjectDialogue),
    KIND(Obstacle),
    KIND(OpenFlight),
    KIND(OpenPc),
    KIND(OpenShop),
    KIND(PathBlocker),
    KIND(Pickups),
    KIND(Player),
    KIND(RangerBlockout),
    KIND(SlotMachineDoor),
    KIND(SurfboardEvent),
    KIND(SurfingStop),
    KIND(SurfingTrigger),
    KIND(TeleportPrep),
    KIND(TradeTerminal),
    KIND(Trainer),
    KIND(Whirlpool),
    KIND(WorldBattlePoints),
    KIND(WreckedHovercraft),
    {"Door", make<DoorBase>},
};

// Numbers, flags and enums are all read as a decimal integer and then cast, so a flag is written 1
// or 0 and an enum by its number, not its name. Text that does not start with a number, or one too
// large for an int, leaves the member at its default.
template <class Number>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
bool read(const std::string& text, Number& value) {
    int number = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    if (parsed) value = static_cast<Number>(number);
    return parsed;
}

bool read(const std::string& text, std::string& value) {
    value = text;
    return true;
}

// An unknown name leaves the room as it was.
bool read(const std::string& name, Room& room) {
    if (find_room(name)) room = find_room(name);
    return static_cast<bool>(find_room(name));
}

// Unlike a room, the sprite is replaced before the check, so a false result does not mean that the
// old one was kept.
bool read(const std::string& name, Sprite& sprite) {
    sprite = Sprite::named(name);
    return sprite_exists(sprite);
}

bool read(const std::string& name, SceneScript& script) {
    // A trigger must not fall back on its default scene, the opening.
    script = find_scene(name) ? find_scene(name) : [](Scene&) {};
    // Still false for an unknown scene, so that the name is reported although the script now holds
    // a harmless empty function.
    return find_scene(name) != nullptr;
}

// The preset is copied into the member, so later changes to the member do not touch the catalogue.
bool read(const std::string& name, shop_preset& preset) {
    const shop_preset* found = find_shop(name);
    if (found) preset = *found;
    return found != nullptr;
}

/// "14/3,16/4"
bool read(const std::string& text, Team& team) {
    // For "14/3,16/4" the loop reads 14, skips one character, reads 3 and adds the monster, then
    // skips the comma and does the same with 16 and 4. The next read finds the end and stops the
    // loop.
    std::istringstream members(text);
    for (int species = 0, level = 0; members >> species && members.ignore() >> level; members.ignore()) {
        ADD_TRAINER_MONSTER(team, species, level);
    }
    // Text that yields no monster leaves the first slot of a fresh team empty, which counts as a
    // failure.
    return !team[0].empty();
}

using Assignment = bool (*)(Entity&, const std::string& value);

// The cast also accepts classes derived from Kind, so one row for a base class serves them all.
// Since the member is a template argument, the right read overload is chosen at compile time and
// the row needs no captured state.
template <class Kind, auto MEMBER>
bool assign_member(Entity& entity, const std::string& value) {
    Kind* kind = dynamic_cast<Kind*>(&entity);
    return kind && read(value, kind->*MEMBER);
}

#define VARIABLE(Kind, member) \
    { #member, assign_member < Kind, &Kind::member> }

/// Unrelated kinds may have variables of one name.
const std::unordered_multimap<std::string_view, Assignment> VARIABLES = {
    {"sprite", assign_member<Entity, &Entity::sprite_index>},
    {"team", assign_member<Trainer, &Trainer::my_team>},
    VARIABLE(NpcBase, my_message_key),
    VARIABLE(NpcBase, character_key),
    VARIABLE(NpcBase, my_name),
    VARIABLE(NpcBase, FACE_DOWN),
    VARIABLE(NpcBase, FACE_LEFT),
    VARIABLE(NpcBase, FACE_UP),
    VARIABLE(NpcBase, FACE_RIGHT),
    VARIABLE(NpcBase, rotate),
    VARIABLE(NpcBase, nurse),
    VARIABLE(NpcBase, collideable),
    VARIABLE(NpcBase, npc_is_surfing),
    VARIABLE(Npc, onsen),
    VARIABLE(Character, portrait),
    VARIABLE(Trainer, rebattleable),
    VARIABLE(Trainer, vanish_post_battle),
    VARIABLE(Trainer, main_quest_advancing_battle),
    VARIABLE(Trainer, is_a_double_battle),
    VARIABLE(Trainer, double_partner),
    VARIABLE(Trainer, dark_team),
    VARIABLE(Trainer, elite_ranger),
    VARIABLE(DoorBase, num),
    VARIABLE(DoorBase, room_to_go_to),
    VARIABLE(DoorBase, x_offset),
    VARIABLE(DoorBase, y_offset),
    VARIABLE(DoorBase, x_cord),
    VARIABLE(DoorBase, y_cord),
    VARIABLE(DoorBase, face_up),
    VARIABLE(DoorBase, face_down),
    VARIABLE(DoorBase, face_right),
    VARIABLE(DoorBase, face_left),
    VARIABLE(TeleportPrep, room_to_go_to),
    VARIABLE(TeleportPrep, x_cord),
    VARIABLE(TeleportPrep, y_cord),
    VARIABLE(FairyPortal, send),
    VARIABLE(FairyPortal, reciever),
    VARIABLE(FairyPortal, x_offset),
    VARIABLE(FairyPortal, y_offset),
    VARIABLE(FairyPortal, player_direction),
    VARIABLE(CutsceneTrigger, script_to_execute),
    VARIABLE(CutsceneTrigger, quest_num),
    VARIABLE(CutsceneTrigger, quest_val),
    VARIABLE(CutsceneTrigger, activate_regardless),
    VARIABLE(CutsceneTrigger, kill_after_cutscene),
    VARIABLE(CutsceneTrigger, kill_on_create_if_unneeded),
    VARIABLE(Pickups, item_to_give),
    VARIABLE(Pickups, item_quantity),
    VARIABLE(Pickups, money_to_give),
    VARIABLE(Pickups, msg1),
    VARIABLE(Pickups, msg2),
    VARIABLE(Pickups, msg3),
    VARIABLE(Pickups, collideable),
    VARIABLE(OpenShop, my_shop),
    VARIABLE(SurfingTrigger, x_jump),
    VARIABLE(SurfingTrigger, y_jump),
    VARIABLE(SurfingStop, x_jump),
    VARIABLE(SurfingStop, y_jump),
    VARIABLE(FairyChecker, target_monster),
    VARIABLE(PathBlocker, target_quest),
    VARIABLE(PathBlocker, target_quest_target_value),
    VARIABLE(PathBlocker, stay_anyway),
    VARIABLE(MonsterPuzzle, target_element),
    VARIABLE(Monster, emoji_index),
};

}  // namespace

std::unique_ptr<Entity> make_kind(std::string_view kind) { return KINDS.contains(kind) ? KINDS.at(kind)() : nullptr; }

// Rows that share a name are tried in turn. For x_offset on a FairyPortal, the DoorBase row fails
// its cast and changes nothing, and the FairyPortal row takes the value. A name without rows gives
// an empty range and so false.
bool assign(Entity& entity, const Override& setting) {
    const auto [first, last] = VARIABLES.equal_range(setting.variable);
    return std::any_of(first, last, [&](const auto& row) { return row.second(entity, setting.value); });
}

}  // namespace vorlani
