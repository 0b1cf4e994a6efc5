#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "runtime/geometry.h"
#include "runtime/names.h"

namespace vorlani {

inline constexpr int TIMER_COUNT = 12;
inline constexpr int TIMER_IDLE = -1;

/// The passes of a frame that a kind may leave to Entity, which does nothing in them, as bits. A pass goes by the
/// entities that leave it alone without a look at them.
enum Passes : unsigned {
    PASS_BEGIN_UPDATE = 1 << 0,
    PASS_UPDATE = 1 << 1,
    PASS_COLLIDE = 1 << 2,
    PASS_END_UPDATE = 1 << 3,
    PASS_DRAW_LATE = 1 << 4,
    PASS_POST_DRAW = 1 << 5,
    PASS_DRAW_GUI = 1 << 6,
    PASS_DRAW_GUI_LATE = 1 << 7,
    /// Drawing, which Entity does itself: only a kind that says it draws nothing, by `using DrawsNothing = Kind;`
    /// beside its empty draw(), goes without. One derived from it that draws again takes part.
    PASS_DRAW = 1 << 8,
    ALL_PASSES = (1 << 9) - 1,
};
/// The first four are the passes that update the room, the last four follow its drawing.
inline constexpr std::size_t UPDATE_PASS_COUNT = 4, LATE_PASS_COUNT = 4;

template <class Kind>
std::unique_ptr<Kind> make_entity();

/// Something that lives in a room. A kind is a derived class: its member initialisers and constructor give the
/// defaults, whoever makes it may then override them, and on_create() runs last.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    double x = 0, y = 0;
    /// Greater depths are drawn first. Entities of one depth are drawn in the order of their creation.
    double depth = DEFAULT_DEPTH;
    /// An invisible entity gets no draw callback of any kind.
    bool visible = true;
    /// A persistent entity outlives the room.
    bool persistent = false;

    Sprite sprite_index;
    double image_index = 0;
    /// A factor on the sprite's own frame rate.
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_alpha = 1;
    /// The collision box, from (x, y) and stretched by the image scale. Empty, as it starts, meets nothing.
    Box mask;

    /// Each counts down once a frame. On reaching 0 it goes idle and on_alarm() runs, so 1 means "next frame".
    std::array<int, TIMER_COUNT> alarm;
    bool alarm_running(int index) const { return alarm[index] > 0; }

    /// Failed attempts to paint a missing sprite, counted so that the log is not flooded.
    int missing_sprite_counter = 0;

    /// The collision box in room coordinates, as it would lie with the entity at that place.
    Box box_at(double at_x, double at_y) const;
    Box box() const { return box_at(x, y); }

    bool active() const { return active_; }
    bool removed() const { return removed_; }
    /// The Passes that the entity takes part in.
    unsigned passes() const { return passes_; }

    virtual void on_create() {}
    virtual void on_room_start() {}
    /// Runs on every entity, asleep or not, while the room is still whole.
    virtual void on_room_end() {}
    /// Runs on removal, also when the entity goes with its room.
    virtual void on_clean_up() {}

    // The passes of a frame, in their order.
    virtual void begin_update() {}
    virtual void on_alarm(int /*index*/) {}
    virtual void update() {}
    /// The place to ask meeting<Kind>(*this): everything has moved, and end_update() is still to come.
    virtual void collide() {}
    virtual void end_update() {}
    virtual void on_animation_end() {}
    /// Draws the entity's own sprite unless overridden.
    virtual void draw();
    virtual void draw_late() {}
    virtual void post_draw() {}
    virtual void draw_gui() {}
    virtual void draw_gui_late() {}

    /// The depth of a room's "Instances" layer: above the floors, below "Above_Player".
    static constexpr double DEFAULT_DEPTH = 400;

private:
    friend class World;
    template <class>
    friend class Handle;
    template <class Kind>
    friend std::unique_ptr<Kind> make_entity();

    bool active_ = true;
    bool removed_ = false;
    /// All of them, unless make_entity() found out which its kind overrides.
    unsigned passes_ = ALL_PASSES;
    /// Shared with the handles, and emptied on removal.
    std::shared_ptr<Entity*> anchor_;
};

/// How one entity holds another from frame to frame. It goes empty when that one is removed.
template <class Kind>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(Kind* entity) : anchor_(entity ? static_cast<Entity*>(entity)->anchor_ : nullptr) {}

    Kind* get() const { return static_cast<Kind*>(entity()); }
    Kind* operator->() const { return get(); }
    Kind& operator*() const { return *get(); }
    explicit operator bool() const { return entity() != nullptr; }
    bool operator==(const Entity* other) const { return entity() == other; }

private:
    Entity* entity() const { return anchor_ ? *anchor_ : nullptr; }

    std::shared_ptr<Entity*> anchor_;
};

}  // namespace vorlani
