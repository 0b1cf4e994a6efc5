#pragma once

#include <functional>
#include <string_view>

#include "overworld/people.h"

// What a placed instance does at room entry beyond being there or not. It runs after the instance is created, and
// also when its condition has removed it again, because some write story state that others read.

namespace vorlani {

/// False when the entity is not of the kind that the function takes.
using SetUpFunction = std::function<bool(Entity&)>;

/// Null for an unknown name.
const SetUpFunction* find_set_up(std::string_view name);
void add_set_up(std::string_view name, SetUpFunction function);

template <class Kind>
bool add_set_up(std::string_view name, void (*function)(Kind&)) {
    add_set_up(name, SetUpFunction([function](Entity& entity) {
                   Kind* kind = dynamic_cast<Kind*>(&entity);
                   if (kind) function(*kind);
                   return kind != nullptr;
               }));
    return true;
}

/// Defines a function that maps can name with `setup=`: SET_UP(mom, Character& mom) { ... }
#define SET_UP(name, parameter)                                                     \
    void set_up_##name(parameter);                                                  \
    [[maybe_unused]] const bool name##_is_known = add_set_up(#name, set_up_##name); \
    void set_up_##name(parameter)

/// Puts a story character at that stage of its dialogue, and has it say so from this visit on.
void set_stage(NpcBase& character, int stage);
int stage_of(const NpcBase& character);

}  // namespace vorlani
