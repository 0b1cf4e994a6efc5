/*
 * Gives entities their scaled collision box and default drawing, and passes making, removing,
 * waking and listing them on to the runtime's World. The typed templates in the header get their
 * lists through members_of_kind() and search them with nearest() and first_in_box(), which need
 * not know the kind. The lists are handed on by reference, not copied.
 */
#include "runtime/entities.h"

#include <algorithm>

#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "runtime/world.h"

namespace vorlani {

Entity::Entity() : anchor_(std::make_shared<Entity*>(this)) { alarm.fill(TIMER_IDLE); }
// Handles may outlive the entity; through the shared anchor they read null from here on.
Entity::~Entity() { *anchor_ = nullptr; }

Box Entity::box_at(double at_x, double at_y) const {
    if (mask.empty()) return {};
    if (image_xscale == 1 && image_yscale == 1) return mask.moved(at_x, at_y);
    // The right edge is inclusive, so 1 is added before scaling and taken off after. A negative
    // scale swaps the edges, which minmax() puts back in order: 0 to 7 at scale -2 gives 0 and
    // -16, hence -16 to -1, still 16 wide.
    const auto [left, right] = std::minmax({mask.left * image_xscale, (mask.right + 1) * image_xscale});
    const auto [top, bottom] = std::minmax({mask.top * image_yscale, (mask.bottom + 1) * image_yscale});
    return Box{left, top, right - 1, bottom - 1}.moved(at_x, at_y);
}

void Entity::draw() {
    if (!sprite_index) return;
    draw_sprite(sprite_index, image_index, x, y,
                {.xscale = image_xscale, .yscale = image_yscale, .alpha = image_alpha});
}

void add_entity(std::unique_ptr<Entity> entity) { runtime().world().add(std::move(entity)); }
void destroy(Entity& entity) { runtime().world().remove(entity); }
Entity* calling_entity() { return runtime().world().caller(); }
void activate(Entity& entity) { runtime().world().set_active(entity, true); }
void deactivate(Entity& entity) { runtime().world().set_active(entity, false); }

void activate_region(Rect area) {
    const Box region{area.x, area.y, area.x + area.width, area.y + area.height};
    for (Entity* entity : detail::members<Entity>(true)) {
        if (entity->active()) continue;
        // The position counts too, as an entity with an empty mask overlaps nothing.
        if (region.contains({entity->x, entity->y}) || region.overlaps(entity->box())) activate(*entity);
    }
}

const std::vector<Entity*>& detail::members_of_kind(int kind, bool sleeping_too) {
    return runtime().world().members(kind, sleeping_too);
}

Entity* detail::nearest(const std::vector<Entity*>& among, double x, double y) {
    const auto found = std::ranges::min_element(among, {}, [&](const Entity* entity) {
        // Squared distances sort as the distances do, without a root. On a tie the entity earlier
        // in the list wins.
        return (entity->x - x) * (entity->x - x) + (entity->y - y) * (entity->y - y);
    });
    return found == among.end() ? nullptr : *found;
}

Entity* detail::first_in_box(const std::vector<Entity*>& among, const Box& box, const Entity* except) {
    for (Entity* entity : among) {
        if (entity != except && entity->box().overlaps(box)) return entity;
    }
    return nullptr;
}

}  // namespace vorlani
