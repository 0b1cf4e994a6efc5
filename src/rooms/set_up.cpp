#include "rooms/set_up.h"

#include <map>

#include "data/game_state.h"

namespace vorlani {
namespace {

/// Made on first use, since the files that fill it start up in no fixed order.
std::map<std::string_view, SetUpFunction>& set_ups() {
    static std::map<std::string_view, SetUpFunction> functions;
    return functions;
}

}  // namespace

const SetUpFunction* find_set_up(std::string_view name) {
    return set_ups().contains(name) ? &set_ups().at(name) : nullptr;
}

void add_set_up(std::string_view name, SetUpFunction function) { set_ups()[name] = std::move(function); }

void set_stage(NpcBase& character, int stage) {
    game.characters.at(character.character_key) = stage;
    character.load_text();
}

int stage_of(const NpcBase& character) { return game.characters.at(character.character_key); }

}  // namespace vorlani
