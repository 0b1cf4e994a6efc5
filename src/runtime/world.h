#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {

/// The current room and its entities. The game reaches it through entities.h and room.h.
class World {
public:
    using Callback = void (Entity::*)();

    explicit World(std::function<void(Room)> build_room) : build_room_(std::move(build_room)) {}

    void add(std::unique_ptr<Entity> entity);
    void remove(Entity& entity);
    void set_active(Entity& entity, bool active);
    const std::vector<Entity*>& members(int kind, bool sleeping_too);
    Entity* caller() const { return caller_; }

    // Each pass stops, answering false, once a callback has asked for another room.
    bool run(Callback callback);
    bool run_timers();
    bool run_animations();
    /// Tile layers and entities, deepest first. It also fixes the order for the draw passes that follow.
    bool draw_room();
    /// One of the passes after draw_room(), in the order that it fixed.
    bool run_drawing(Callback callback);

    void request_room(Room room) { requested_ = room; }
    /// Enters the requested room, if any, and whichever that one asks for in turn.
    void change_room();
    /// Removes every entity, the persistent ones too.
    void clear();
    void free_removed();

    Room room() const { return room_; }
    RoomLayout& layout() { return layout_; }

private:
    /// The entities of one kind that somebody has asked about, so that a query never walks the whole room.
    struct KindIndex {
        std::vector<Entity*> all, awake;
        bool stale = false;
    };
    /// The kinds that a class belongs to, among the first `tested`.
    struct Ancestry {
        std::vector<int> kinds;
        std::size_t tested = 0;
    };

    const std::vector<int>& kinds_of(const Entity& entity);
    void mark_stale(const Entity& entity);
    void refresh(KindIndex& index);
    void leave_room();
    template <class Action>
    void call(Entity& entity, Action action);
    template <class Action>
    bool for_each_awake(const std::vector<Entity*>& awake, Action action);
    void sort_for_drawing(const std::vector<Entity*>& awake);

    std::function<void(Room)> build_room_;
    Room room_, requested_;
    RoomLayout layout_;

    std::vector<std::unique_ptr<Entity>> entities_;
    std::deque<KindIndex> indexes_;
    std::unordered_map<std::type_index, Ancestry> ancestries_;
    /// The list that a pass walks, while it may; the pass's own copy of it once it may not.
    const std::vector<Entity*>* walked_ = nullptr;
    std::vector<Entity*> pass_order_;
    /// The entities that take part in any drawing pass, deepest first.
    std::vector<Entity*> sorted_;
    /// sorted_ without those that draw nothing.
    std::vector<Entity*> draw_order_;
    /// sorted_ for each pass that follows the drawing of the room, without those that leave it to Entity.
    std::array<std::vector<Entity*>, LATE_PASS_COUNT> late_orders_;
    /// What draw_order_ was sorted from; most frames it need not be sorted again.
    std::vector<std::pair<Entity*, double>> sorted_from_;
    /// The room's tile layers deepest first, and what they were sorted from.
    std::vector<const TileLayer*> sorted_layers_;
    std::vector<std::pair<const TileLayer*, double>> layers_sorted_from_;
    FirstLayers first_layers_;
    Entity* caller_ = nullptr;
    bool any_removed_ = false;
};

}  // namespace vorlani
