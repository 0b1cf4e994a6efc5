/*
 * Builds a Placement for each instance in the rooms and describes it in the terms the listings
 * use. all_placements makes the object and its gate, and describe then sets kind and subject and
 * fills two sets. Words are what a census row has to mention, while details are what it may
 * mention. The comparisons by word, area and tile that the tests share are here too, so a change
 * of wording in a describe function calls for the same change in the listings.
 */
#include "content/placements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/rooms.h"
#include "overworld/creatures.h"
#include "overworld/doors.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "overworld/props.h"
#include "rooms/map_room.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

std::string one_word(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

void name(Placement& it, std::string kind, const auto& subject) {
    it.kind = std::move(kind);
    it.subject = fmt::to_string(subject);
}

// Words go in without blanks, since a listing could not hold them otherwise.
void flag(Placement& it, bool set, std::string word) {
    if (set) it.words.insert(one_word(std::move(word)));
}

void describe_trainer(Placement& it, const Trainer& trainer) {
    // Replaces only the kind. The subject remains the message key that describe_person has just
    // set.
    it.kind = "trainer";
    flag(it, !it.placed->value_of("team").empty(), std::string(it.placed->value_of("team")));
    flag(it, trainer.rebattleable, "rematch");
    flag(it, trainer.vanish_post_battle, "vanish");
    flag(it, trainer.main_quest_advancing_battle, "advances");
    flag(it, trainer.elite_ranger, "elite");
    flag(it, trainer.dark_team, "dark");
    flag(it, trainer.is_a_double_battle, fmt::format("double={}", trainer.double_partner));
}

void describe_person(Placement& it, const NpcBase& person) {
    // Someone with neither key keeps the kind "extra", and so need not be in the census.
    it.subject = "person";
    if (person.my_message_key != NONE) name(it, "talker", person.my_message_key);
    // Comes after the talker, so that a character with a message key is still a character. The
    // test for trainers below then passes it by.
    if (person.character_key != NONE) name(it, "character", person.character_key);
    if (it.kind == "talker" && it.as<Trainer>()) describe_trainer(it, *it.as<Trainer>());
    flag(it, person.nurse, "nurse");
    flag(it, person.npc_is_surfing, "surfing");
    flag(it, it.as<Npc>() && it.as<Npc>()->onsen, "onsen");
    flag(it, it.as<Character>() && it.as<Character>()->portrait, "portrait");

    // If several are set, the first in this order wins; with none set the person faces down.
    it.details.insert(person.FACE_RIGHT ? "right" : person.FACE_UP ? "up" : person.FACE_LEFT ? "left" : "down");
    if (person.rotate) it.details.insert("turns");
    if (!person.my_name.empty()) it.details.insert("name=" + one_word(person.my_name));
}

void describe_trigger(Placement& it, const CutsceneTrigger& trigger) {
    const std::string_view scene = it.placed->value_of("script_to_execute");
    name(it, "trigger", scene.empty() ? "scene_intro" : scene);
    const std::string slot = trigger.quest_num == QUEST_MAIN ? "stage" : fmt::format("quest[{}]", trigger.quest_num);
    // Gives "stage=12" for the main quest or "quest[3]=2" for another. It is left out only when
    // the trigger neither waits for the value nor is removed by it.
    flag(it, !trigger.activate_regardless || trigger.kill_on_create_if_unneeded,
         fmt::format("{}={}", slot, trigger.quest_val));
    flag(it, trigger.activate_regardless, "any");
    flag(it, !trigger.kill_after_cutscene, "stays");
    flag(it, !trigger.kill_on_create_if_unneeded, "kept");
}

void describe_pickup(Placement& it, const Pickups& pickup) {
    const bool only_money = pickup.item_to_give == NONE;
    // Money alone is named by its amount. Item 4, three of them with the message "Hi there",
    // becomes item 4 with the words "x3" and "msg=Hi_there".
    name(it, only_money ? "money" : "item", only_money ? pickup.money_to_give : pickup.item_to_give);
    flag(it, !only_money && pickup.money_to_give != NONE, fmt::format("money={}", pickup.money_to_give));
    flag(it, pickup.item_quantity != 1, fmt::format("x{}", pickup.item_quantity));
    std::vector<std::string> pages{pickup.msg1, pickup.msg2, pickup.msg3};
    // Empty pages would leave stray commas in the joined word.
    std::erase(pages, "");
    flag(it, true, fmt::format("msg={}", fmt::join(pages, ",")));
}

template <class Warp>
void describe_warp(Placement& it, const Warp& warp) {
    name(it, "warp", fmt::format("{},{}", warp.x_cord, warp.y_cord));
    // A warp inside its own room goes without the word, so a listed "room=" means that the room
    // changes.
    flag(it, warp.room_to_go_to != it.room, fmt::format("room={}", warp.room_to_go_to.name()));
}

// Starts from "extra", and each later match overwrites kind and subject but keeps the words
// gathered so far. The order therefore decides: a person with a shop ends as a shop, and may still
// carry "nurse".
void describe(Placement& it) {
    name(it, "extra", it.placed->kind);
    if (const auto* person = it.as<NpcBase>(); person && !it.as<Fishing>()) describe_person(it, *person);
    if (const auto* trigger = it.as<CutsceneTrigger>()) describe_trigger(it, *trigger);
    if (const auto* pickup = it.as<Pickups>()) describe_pickup(it, *pickup);
    if (const auto* warp = it.as<CoordinatesDoor>()) describe_warp(it, *warp);
    if (const auto* pad = it.as<TeleportPrep>()) describe_warp(it, *pad);
    if (const auto* checker = it.as<FairyChecker>()) name(it, "checker", checker->target_monster);
    // The unary plus promotes the value, so that it is printed as a number.
    if (const auto* pedestal = it.as<MonsterPuzzle>()) name(it, "pedestal", +pedestal->target_element);
    if (const auto* portal = it.as<FairyPortal>()) {
        name(it, "portal", portal->reciever);
        flag(it, !portal->send, "receives");
    }
    const std::string_view shop = it.placed->value_of("my_shop");
    if (!shop.empty() && shop != "shop_default") name(it, "shop", shop);

    if (!it.placed->setup.empty()) it.details.insert("setup=" + it.placed->setup);
    // A thing with no better name shows its raw overrides; for the others they would repeat or
    // clutter what is said above.
    if (it.kind != "extra") return;
    for (const auto& [variable, value] : it.placed->overrides) it.details.insert(variable + "=" + one_word(value));
}

// A sign three tiles wide is three instances in a row: the second continues the first, and the
// third the second. The step must be exactly one tile to the right in the same source.
bool continues(const placed_instance& instance, const placed_instance& before) {
    return (instance.kind == "ObjectDialogue" || instance.kind == "OpenShop") && instance.source == before.source &&
           instance.y == before.y && instance.x == before.x + TILE;
}

}  // namespace

std::string Placement::text() const {
    return fmt::format("{} {}: {} ({}) at @{},{}{}", kind, subject, fmt::join(words, " "), fmt::join(details, " "),
                       placed->x, placed->y, placed->present.unconditional() ? "" : ", under a condition");
}

bool Placement::answers_to(std::string_view a_kind, std::string_view a_subject,
                           std::span<const std::string> some_words) const {
    const auto has = [&](const std::string& word) { return words.contains(word) || details.contains(word); };
    // "any" stands for any subject, but the kind has to match exactly. An empty list of words asks
    // for nothing more.
    return kind == a_kind && (subject == a_subject || a_subject == "any") && std::ranges::all_of(some_words, has);
}

bool Placement::covers(Point spot) const {
    // The right and lower edges are outside, so things side by side do not both cover the line
    // between them.
    return spot.x >= placed->x && spot.x < placed->x + placed->xscale * TILE && spot.y >= placed->y &&
           spot.y < placed->y + placed->yscale * TILE;
}

std::vector<Placement> all_placements() {
    std::vector<Placement> all;
    for (Room room : ALL_ROOMS) {
        const RoomData* data = room_data(room);
        if (!data) continue;
        // Taken by reference, because the Placement keeps the address of the instance.
        for (const placed_instance& instance : data->instances) {
            Placement it{&instance, room, make_placed(instance), Gate(instance.present)};
            // Must come before the push, while back() is still the instance before this one.
            it.continues = !all.empty() && continues(instance, *all.back().placed);
            describe(it);
            all.push_back(std::move(it));
        }
    }
    return all;
}

int tile_at(Room room, std::string_view layer, Point spot) {
    const std::vector<TileLayer>& layers = room_data(room)->layout.layers;
    const auto found = std::ranges::find(layers, layer, &TileLayer::name);
    // A room without the layer reads as 0 everywhere. Rounding down puts a spot just left of the
    // room in column -1, where a cast would give 0.
    return found == layers.end() ? 0 : found->at(std::floor(spot.x / TILE), std::floor(spot.y / TILE));
}

}  // namespace vorlani
