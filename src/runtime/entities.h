#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/entity.h"

// Making, finding and removing entities. A kind includes the kinds derived from it, results come in the order of
// creation, and sleeping entities are out of every query. A pointer is good until the end of the frame.

namespace vorlani {

namespace detail {

/// The pass's bit unless the kind has the callback of Entity itself, with no kind between them that declares its own.
/// A callback that cannot be named from here, as a private one, counts as the kind's own.
#define VORLANI_PASS_OF(callback, bit)                                                            \
    template <class Kind>                                                                         \
    constexpr unsigned callback##_pass() {                                                        \
        if constexpr (requires { &Kind::callback; }) {                                            \
            if (std::is_same_v<decltype(&Kind::callback), decltype(&Entity::callback)>) return 0; \
        }                                                                                         \
        return bit;                                                                               \
    }
VORLANI_PASS_OF(begin_update, PASS_BEGIN_UPDATE)
VORLANI_PASS_OF(update, PASS_UPDATE)
VORLANI_PASS_OF(collide, PASS_COLLIDE)
VORLANI_PASS_OF(end_update, PASS_END_UPDATE)
VORLANI_PASS_OF(draw_late, PASS_DRAW_LATE)
VORLANI_PASS_OF(post_draw, PASS_POST_DRAW)
VORLANI_PASS_OF(draw_gui, PASS_DRAW_GUI)
VORLANI_PASS_OF(draw_gui_late, PASS_DRAW_GUI_LATE)
#undef VORLANI_PASS_OF

template <class Kind>
constexpr unsigned draw_pass() {
    if constexpr (requires {
                      typename Kind::DrawsNothing;
                      &Kind::draw;
                  }) {
        if (std::is_same_v<decltype(&Kind::draw), void (Kind::DrawsNothing::*)()>) return 0;
    }
    return PASS_DRAW;
}

}  // namespace detail

/// The passes that entities of the kind take part in: those whose callback it, or a kind it derives from, overrides,
/// and drawing unless it draws nothing.
template <class Kind>
constexpr unsigned passes_of() {
    using namespace detail;
    return begin_update_pass<Kind>() | update_pass<Kind>() | collide_pass<Kind>() | end_update_pass<Kind>() |
           draw_late_pass<Kind>() | post_draw_pass<Kind>() | draw_gui_pass<Kind>() | draw_gui_late_pass<Kind>() |
           draw_pass<Kind>();
}

/// An entity to be put into the room, which skips the passes that its kind leaves to Entity. One made otherwise takes
/// part in every pass.
template <class Kind>
std::unique_ptr<Kind> make_entity() {
    auto made = std::make_unique<Kind>();
    static_cast<Entity&>(*made).passes_ = passes_of<Kind>();
    return made;
}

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
    auto owned = make_entity<Kind>();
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
