#include "runtime/world.h"

#include <algorithm>
#include <span>
#include <utility>

#include "runtime/canvas.h"
#include "runtime/runtime.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

std::vector<detail::KindTest>& kind_tests() {
    static std::vector<detail::KindTest> tests;
    return tests;
}

struct Pass {
    World::Callback callback;
    unsigned bit;
};
constexpr std::array<Pass, UPDATE_PASS_COUNT> UPDATE_PASSES{{{&Entity::begin_update, PASS_BEGIN_UPDATE},
                                                             {&Entity::update, PASS_UPDATE},
                                                             {&Entity::collide, PASS_COLLIDE},
                                                             {&Entity::end_update, PASS_END_UPDATE}}};
constexpr std::array<Pass, LATE_PASS_COUNT> LATE_PASSES{{{&Entity::draw_late, PASS_DRAW_LATE},
                                                         {&Entity::post_draw, PASS_POST_DRAW},
                                                         {&Entity::draw_gui, PASS_DRAW_GUI},
                                                         {&Entity::draw_gui_late, PASS_DRAW_GUI_LATE}}};

/// Where the callback is among the passes, or the passes' count.
template <std::size_t COUNT>
std::size_t find_pass(const std::array<Pass, COUNT>& passes, World::Callback callback) {
    return static_cast<std::size_t>(std::ranges::find(passes, callback, &Pass::callback) - passes.begin());
}

/// The kind of the entities that take part in each update pass.
template <unsigned BIT>
bool takes_part(const Entity* entity) {
    return (entity->passes() & BIT) != 0;
}
/// The kind of the entities that the drawing of the room or a pass after it has to sort by depth.
int drawing_kind() {
    static const int kind = detail::register_kind([](const Entity* entity) {
        return (entity->passes() &
                (PASS_DRAW | PASS_DRAW_LATE | PASS_POST_DRAW | PASS_DRAW_GUI | PASS_DRAW_GUI_LATE)) != 0;
    });
    return kind;
}
const std::array<int, UPDATE_PASS_COUNT>& update_pass_kinds() {
    static const std::array<int, UPDATE_PASS_COUNT> kinds{
        detail::register_kind(takes_part<PASS_BEGIN_UPDATE>), detail::register_kind(takes_part<PASS_UPDATE>),
        detail::register_kind(takes_part<PASS_COLLIDE>), detail::register_kind(takes_part<PASS_END_UPDATE>)};
    return kinds;
}

/// Whether the items are, one for one, those that an order was last sorted from, each at the depth it had then.
template <class Items, class Sorted, class Address>
bool as_sorted_from(const Items& items, const Sorted& sorted_from, Address address) {
    return std::ranges::equal(items, sorted_from, [&](const auto& item, const auto& before) {
        return address(item) == before.first && address(item)->depth == before.second;
    });
}

/// How many places on in a pass or the drawing an entity is asked for from memory while one is called.
constexpr std::size_t ENTITIES_AHEAD = 4;

/// Asks for the cache lines of what every entity has, which the passes read.
void ask_ahead(const Entity* entity) {
    constexpr std::size_t LINE = 64;
    const auto* bytes = reinterpret_cast<const char*>(entity);
    for (std::size_t line = 0; line < sizeof(Entity); line += LINE) __builtin_prefetch(bytes + line);
}

}  // namespace

int detail::register_kind(KindTest test) {
    kind_tests().push_back(test);
    return static_cast<int>(kind_tests().size()) - 1;
}

template <class Action>
void World::call(Entity& entity, Action action) {
    Entity* const outer = std::exchange(caller_, &entity);
    std::invoke(action, entity);
    caller_ = outer;
}

// An entity that is made or woken during a pass joins in from the next one.
// The list is walked where it is, as entities made meanwhile only join its end, unless a query is to make it anew: then
// what it held at the start is copied first, and walked from there on.
template <class Action>
bool World::for_each_awake(const std::vector<Entity*>& awake, Action action) {
    const std::size_t count = awake.size();
    walked_ = &awake;
    pass_order_.clear();
    bool ended = false;
    for (std::size_t at = 0; at < count && !ended; ++at) {
        // The entities lie apart in memory, and the enlarged picture has pushed them out of the cache since the last
        // frame: those a few places on are asked for while this one is called.
        if (at + ENTITIES_AHEAD < count) {
            ask_ahead(walked_ ? awake[at + ENTITIES_AHEAD] : pass_order_[at + ENTITIES_AHEAD]);
        }
        Entity* entity = walked_ ? awake[at] : pass_order_[at];
        if (entity->active_) call(*entity, action);
        ended = static_cast<bool>(requested_);
    }
    walked_ = nullptr;
    return !ended;
}

const std::vector<int>& World::kinds_of(const Entity& entity) {
    Ancestry& ancestry = ancestries_[typeid(entity)];
    for (; ancestry.tested < indexes_.size(); ++ancestry.tested) {
        if (kind_tests()[ancestry.tested](&entity)) ancestry.kinds.push_back(static_cast<int>(ancestry.tested));
    }
    return ancestry.kinds;
}

void World::mark_stale(const Entity& entity) {
    for (int kind : kinds_of(entity)) indexes_[kind].stale = true;
}

void World::refresh(KindIndex& index) {
    if (!index.stale) return;
    if (walked_ == &index.awake) {
        pass_order_ = index.awake;
        walked_ = nullptr;
    }
    std::erase_if(index.all, [](const Entity* entity) { return entity->removed_; });
    index.awake.clear();
    std::ranges::copy_if(index.all, std::back_inserter(index.awake), &Entity::active);
    index.stale = false;
}

const std::vector<Entity*>& World::members(int kind, bool sleeping_too) {
    while (static_cast<int>(indexes_.size()) <= kind) {
        const detail::KindTest belongs = kind_tests()[indexes_.size()];
        KindIndex& fresh = indexes_.emplace_back(KindIndex{.stale = true});
        for (const auto& entity : entities_) {
            if (belongs(entity.get())) fresh.all.push_back(entity.get());
        }
    }
    KindIndex& index = indexes_[kind];
    refresh(index);
    return sleeping_too ? index.all : index.awake;
}

void World::add(std::unique_ptr<Entity> entity) {
    Entity& added = *entities_.emplace_back(std::move(entity));
    for (int kind : kinds_of(added)) {
        indexes_[kind].all.push_back(&added);
        indexes_[kind].awake.push_back(&added);
    }
    call(added, &Entity::on_create);
}

void World::remove(Entity& entity) {
    if (entity.removed_) return;
    entity.removed_ = true;
    entity.active_ = false;
    *entity.anchor_ = nullptr;
    any_removed_ = true;
    mark_stale(entity);
    call(entity, &Entity::on_clean_up);
}

void World::set_active(Entity& entity, bool active) {
    if (entity.removed_ || entity.active_ == active) return;
    entity.active_ = active;
    mark_stale(entity);
}

void World::free_removed() {
    if (!std::exchange(any_removed_, false)) return;
    for (KindIndex& index : indexes_) refresh(index);
    sorted_from_.clear();
    sorted_.clear();
    draw_order_.clear();
    for (std::vector<Entity*>& order : late_orders_) order.clear();
    std::erase_if(entities_, [](const auto& entity) { return entity->removed_; });
}

bool World::run(Callback callback) {
    const std::size_t pass = find_pass(UPDATE_PASSES, callback);
    return for_each_awake(
        pass < UPDATE_PASSES.size() ? members(update_pass_kinds()[pass], false) : detail::members<Entity>(), callback);
}

bool World::run_timers() {
    return for_each_awake(detail::members<Entity>(), [](Entity& entity) {
        // Most entities have no timer running, and idle is all bits set.
        int common_bits = TIMER_IDLE;
        for (int timer : entity.alarm) common_bits &= timer;
        if (common_bits == TIMER_IDLE) return;

        for (int index = 0; index < TIMER_COUNT && !entity.removed(); ++index) {
            int& timer = entity.alarm[index];
            const bool ran_out = timer == 1;
            timer = timer > 1 ? timer - 1 : TIMER_IDLE;
            if (ran_out) entity.on_alarm(index);
        }
    });
}

bool World::run_animations() {
    return for_each_awake(detail::members<Entity>(), [](Entity& entity) {
        if (!entity.sprite_index || entity.image_speed == 0) return;
        const SpriteInfo& info = sprite_info(entity.sprite_index);
        if (info.fps == 0) return;
        entity.image_index += entity.image_speed * info.fps / FRAMES_PER_SECOND;
        if (entity.image_index >= 0 && entity.image_index < info.frames) return;
        entity.image_index += entity.image_index < 0 ? info.frames : -info.frames;
        entity.on_animation_end();
    });
}

bool World::draw_room() {
    const std::vector<Entity*>& awake = members(drawing_kind(), false);
    if (!as_sorted_from(awake, sorted_from_, [](Entity* entity) { return entity; })) sort_for_drawing(awake);

    // The layers keep their order from frame to frame unless one's depth changes.
    if (!as_sorted_from(layout_.layers, layers_sorted_from_, [](const TileLayer& layer) { return &layer; })) {
        layers_sorted_from_.clear();
        sorted_layers_.clear();
        for (const TileLayer& layer : layout_.layers) {
            layers_sorted_from_.emplace_back(&layer, layer.depth);
            sorted_layers_.push_back(&layer);
        }
        std::ranges::stable_sort(sorted_layers_, std::greater<>(), &TileLayer::depth);
    }
    const std::span<const TileLayer* const> layers = runtime().canvas().painting()
                                                         ? std::span<const TileLayer* const>(sorted_layers_)
                                                         : std::span<const TileLayer* const>();
    auto next_layer = layers.begin();
    // The picture has only the background on it until the first entity draws.
    const auto first_drawing =
        std::ranges::find_if(draw_order_, [](const Entity* entity) { return entity->active_ && entity->visible; });
    const auto first_after = std::ranges::find_if(layers, [&](const TileLayer* layer) {
        return first_drawing != draw_order_.end() && layer->depth < (*first_drawing)->depth;
    });
    // The first layers, when they can be copied from where they are kept, cover the whole picture.
    const bool covered =
        first_after != layers.begin() && first_layers_.draw({layers.begin(), first_after}, layout_.background);
    if (covered) next_layer = first_after;
    runtime().canvas().lay_background(covered);
    const auto draw_layers_down_to = [&](double depth) {
        for (; next_layer != layers.end() && (*next_layer)->depth >= depth; ++next_layer) {
            if ((*next_layer)->visible) draw_tile_layer(**next_layer, (*next_layer)->tileset);
        }
    };

    for (std::size_t at = 0; at < draw_order_.size(); ++at) {
        // As in the passes: those a few places on are asked for from memory while this one draws.
        if (at + ENTITIES_AHEAD < draw_order_.size()) ask_ahead(draw_order_[at + ENTITIES_AHEAD]);
        Entity* entity = draw_order_[at];
        draw_layers_down_to(entity->depth);
        if (entity->active_ && entity->visible) call(*entity, &Entity::draw);
        if (requested_) return false;
    }
    if (!layers.empty()) draw_layers_down_to(layers.back()->depth);
    return true;
}

void World::sort_for_drawing(const std::vector<Entity*>& awake) {
    sorted_from_.clear();
    for (Entity* entity : awake) sorted_from_.emplace_back(entity, entity->depth);
    sorted_ = awake;
    std::ranges::stable_sort(sorted_, std::greater<>(), &Entity::depth);
    const auto keep = [&](std::vector<Entity*>& order, unsigned bit) {
        order.clear();
        std::ranges::copy_if(sorted_, std::back_inserter(order),
                             [&](const Entity* entity) { return (entity->passes_ & bit) != 0; });
    };
    keep(draw_order_, PASS_DRAW);
    for (std::size_t pass = 0; pass < LATE_PASSES.size(); ++pass) keep(late_orders_[pass], LATE_PASSES[pass].bit);
}

bool World::run_drawing(Callback callback) {
    const std::size_t pass = find_pass(LATE_PASSES, callback);
    for (Entity* entity : pass < LATE_PASSES.size() ? late_orders_[pass] : sorted_) {
        if (entity->active_ && entity->visible) call(*entity, callback);
        if (requested_) return false;
    }
    return true;
}

void World::leave_room() {
    for (Entity* entity : all_even_asleep<Entity>()) {
        if (!entity->removed_) call(*entity, &Entity::on_room_end);
    }
    // By index, because a clean-up may make an entity.
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        if (!entities_[i]->persistent) remove(*entities_[i]);
    }
    free_removed();
}

void World::change_room() {
    while (requested_) {
        leave_room();
        room_ = std::exchange(requested_, Room{});
        layout_ = {};
        runtime().canvas().reset_view();
        build_room_(room_);
        for (Entity* entity : all<Entity>()) {
            if (entity->active_) call(*entity, &Entity::on_room_start);
        }
    }
}

void World::clear() {
    for (const auto& entity : entities_) entity->persistent = false;
    leave_room();
    requested_ = {};
}

}  // namespace vorlani
