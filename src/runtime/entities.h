#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/entity.h"

// Making, finding and removing entities. A kind includes the kinds derived from it, results come in the order of
// creation, and sleeping entities are out of every query. A pointer is good until the end of the frame.

namespace vorlani {

/// Puts an entity into the room and runs its on_create().
void add_entity(std::unique_ptr<Entity> entity);
/// Runs its clean-up at once. A callback of the entity that is under way goes on.
void destroy(Entity& entity);
/// The entity whose callback is running, if any.
Entity* calling_entity();

void activate(Entity& entity);
void deactivate(Entity& entity);
/// Wakes every entity whose collision box or position lies in the area.
void activate_region(Rect area);

/// `override_defaults` gets the new entity before its on_create() does.
template <class Kind, class Override>
Kind& create_with(double x, double y, Override&& override_defaults) {
    auto owned = std::make_unique<Kind>();
    Kind& entity = *owned;
    entity.x = x;
    entity.y = y;
    std::forward<Override>(override_defaults)(entity);
    add_entity(std::move(owned));
    return entity;
}

template <class Kind>
Kind& create(double x, double y) {
    return create_with<Kind>(x, y, [](Kind&) {});
}

template <class Kind>
Kind& create(double x, double y, double depth) {
    return create_with<Kind>(x, y, [depth](Kind& entity) { entity.depth = depth; });
}

/// At the calling entity's position.
template <class Kind>
Kind& create() {
    const Entity* caller = calling_entity();
    return create<Kind>(caller ? caller->x : 0, caller ? caller->y : 0);
}

namespace detail {

using KindTest = bool (*)(const Entity*);
int register_kind(KindTest test);
const std::vector<Entity*>& members_of_kind(int kind, bool sleeping_too);

template <class Kind>
const std::vector<Entity*>& members(bool sleeping_too = false) {
    static const int kind =
        register_kind([](const Entity* entity) { return dynamic_cast<const Kind*>(entity) != nullptr; });
    return members_of_kind(kind, sleeping_too);
}

template <class Kind>
std::vector<Kind*> copy_members(bool sleeping_too) {
    std::vector<Kind*> found;
    for (Entity* entity : members<Kind>(sleeping_too)) found.push_back(static_cast<Kind*>(entity));
    return found;
}

Entity* nearest(const std::vector<Entity*>& among, double x, double y);
Entity* first_in_box(const std::vector<Entity*>& among, const Box& box, const Entity* except);

}  // namespace detail

template <class Kind>
Kind* first() {
    const auto& found = detail::members<Kind>();
    return found.empty() ? nullptr : static_cast<Kind*>(found.front());
}

template <class Kind>
bool exists() {
    return !detail::members<Kind>().empty();
}

/// A copy, so entities may be made and removed while it is walked.
template <class Kind>
std::vector<Kind*> all() {
    return detail::copy_members<Kind>(false);
}

template <class Kind>
std::vector<Kind*> all_even_asleep() {
    return detail::copy_members<Kind>(true);
}

template <class Kind>
Kind* nearest(double x, double y) {
    return static_cast<Kind*>(detail::nearest(detail::members<Kind>(), x, y));
}

template <class Kind>
Kind* first_in_box(const Box& box, const Entity* except = nullptr) {
    return static_cast<Kind*>(detail::first_in_box(detail::members<Kind>(), box, except));
}

/// Another entity of the kind that `self` would overlap at (x, y).
template <class Kind>
Kind* meeting(const Entity& self, double x, double y) {
    return first_in_box<Kind>(self.box_at(x, y), &self);
}

template <class Kind>
Kind* meeting(const Entity& self) {
    return meeting<Kind>(self, self.x, self.y);
}

template <class Kind>
void destroy() {
    for (Kind* entity : all<Kind>()) destroy(*entity);
}

template <class Kind>
void activate() {
    for (Kind* entity : all_even_asleep<Kind>()) activate(*entity);
}

template <class Kind>
void deactivate() {
    for (Kind* entity : all<Kind>()) deactivate(*entity);
}

}  // namespace vorlani
