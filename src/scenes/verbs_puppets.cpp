/*
 * Gives a cutscene its steps for creating, removing, moving and restyling the figures in a room. A
 * verb only records a closure with its arguments copied in, and the room changes when that closure
 * runs. Most closures look their figure up through the Puppet at that moment, so one step can act
 * on what an earlier one created. A figure that is not found makes the step do nothing and the
 * scene goes on. Steps that need the executor itself, such as the repeated walk and the stored
 * values, take it as their argument.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "data/game_state.h"
#include "overworld/ambient.h"
#include "overworld/people.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

/// An entry that acts on the puppet, if there is one and it is a `Part`.
template <class Part, class Action>
action_data on_puppet(Puppet who, Action action) {
    // Both arguments are copied, since the verb that built the entry has returned by the time it
    // runs. A puppet of another type is passed over just like a missing one.
    return [=](Cutscene&) {
        if (Part* found = dynamic_cast<Part*>(who.find())) action(*found);
    };
}

// The animation is stopped so that the chosen picture stays. An entity that is not a Person has no
// column and only stops.
void set_column(Entity& entity, int column) {
    entity.image_speed = 0;
    if (Person* figure = dynamic_cast<Person*>(&entity)) figure->npc_image = column;
}

/// Wakes what stands within reach of the point first.
void wake_around(Point at) {
    constexpr double REACH = 24;
    // The region is given by corner and size, so the point (100, 60) covers x from 76 to 124 and y
    // from 36 to 84.
    activate_region({at.x - REACH, at.y - REACH, 2 * REACH, 2 * REACH});
}

/// Only what belongs to the room: the executor, the fades and the global controller outlive it.
Entity* nearest_of_the_room(Point at) {
    std::vector<Entity*> of_the_room;
    std::ranges::copy_if(all<Entity>(), std::back_inserter(of_the_room),
                         [](const Entity* entity) { return !entity->persistent; });
    return detail::nearest(of_the_room, at.x, at.y);
}

// The flyer starts APPROACH away from the target along x and level with it. The caller fills in
// either the dropoff or the pickup fields on the returned reference.
FlightEntrance& launch_flyer(Point towards, double depth) {
    return create<FlightEntrance>(towards.x + FlightEntrance::APPROACH, towards.y, depth);
}

}  // namespace

void Actor::draw() {
    // These two sheets are drawn by column and direction through draw_person; a figure with
    // another sprite uses the ordinary drawing.
    if (sprite_index == spr_characters_index || sprite_index == spr_trainers_index) {
        draw_person(sprite_index, npc_image, dir, x, y);
    } else {
        Entity::draw();
    }
    // Drawn last, so that the emote lies over the figure.
    draw_emote(x, y);
}

void Scene::ADD_OBJECT(Puppet who, double depth) {
    run([=] { who.create_at(who.at.x, who.at.y, depth); });
}

void Scene::ADD_OBJECT_FLIGHT_ENTRY(Puppet who, double depth) {
    run([=] {
        FlightEntrance& flyer = launch_flyer(who.at, depth);
        flyer.dropoff_x = who.at.x;
        // The creating function itself is handed over, not a figure, so the figure does not exist
        // until the flyer calls it.
        flyer.dropoff_obj = who.create_at;
    });
}

void Scene::DEL_OBJECT(Puppet who) {
    run([=] {
        // Waking has to come before the search, so that a sleeping figure can be found as well.
        wake_around(who.at);
        if (Entity* found = who.find()) destroy(*found);
    });
}

void Scene::DEL_OBJECT(Point at) {
    run([=] {
        wake_around(at);
        if (Entity* found = nearest_of_the_room(at)) destroy(*found);
    });
}

void Scene::DEL_OBJECT_FLIGHT_EXIT(Puppet who, double depth) {
    run([=] {
        FlightEntrance& flyer = launch_flyer(who.at, depth);
        flyer.pickup_x = who.at.x;
        // The flyer gets the search function instead of a found figure, so no lookup is made at
        // this step.
        flyer.pickup_obj = who.find_near;
    });
}

void Scene::MOV_OBJECT(Puppet who, Point to, double pixels_a_frame) {
    // Looked for at every step by the point where it set out, so that a figure that now stands nearer to that point is
    // the one that walks on.
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        Entity* walker = who.find();
        // A missing walker ends the walk instead of holding up the scene. The comparison with the
        // target also keeps the distance below from being zero.
        if (!walker || Point{walker->x, walker->y} == to) return;
        const double dx = to.x - walker->x, dy = to.y - walker->y;
        // The part of the remaining way covered in one frame. From (0, 0) to (30, 40) at 5 pixels
        // the distance is 50 and the share 0.1, which moves the figure by (3, 4).
        const double share = pixels_a_frame / std::hypot(dx, dy);
        // A speed that would never get there, JUMP among them, puts the figure there at once.
        const bool arrives = share <= 0 || share >= 1;
        // Arriving assigns the target itself, so there is no overshoot and the exact comparison
        // above succeeds on the next run.
        walker->x = arrives ? to.x : walker->x + dx * share;
        walker->y = arrives ? to.y : walker->y + dy * share;
        // Stepping the counter back makes this same entry run again. The run that finds the walker
        // on its target returns earlier, and so the scene moves on.
        if (pixels_a_frame > 0) --executor._action;
    });
}

void Scene::SET_NPC_LOCATION(Puppet who, Point to) {
    CUTSCENE_ADD_ACTION(on_puppet<Entity>(who, [=](Entity& entity) {
        entity.x = to.x;
        entity.y = to.y;
    }));
}

void Scene::ANI_OBJECT(Puppet who, double image_speed, std::optional<int> frame) {
    CUTSCENE_ADD_ACTION(on_puppet<Entity>(who, [=](Entity& entity) {
        entity.image_speed = image_speed;
        // Stopping without a given frame goes back to frame 0, while a running animation without
        // one carries on from where it is.
        if (frame || image_speed == 0) entity.image_index = frame.value_or(0);
    }));
}

void Scene::SET_SPRITE(Puppet who, Sprite sprite, std::optional<int> frame, std::optional<double> image_speed) {
    CUTSCENE_ADD_ACTION(on_puppet<Entity>(who, [=](Entity& entity) {
        entity.sprite_index = sprite;
        if (frame) entity.image_index = *frame;
        if (image_speed) entity.image_speed = *image_speed;
    }));
}

void Scene::SET_EMOJI(Puppet who, Emote emote) {
    CUTSCENE_ADD_ACTION(on_puppet<Emoter>(who, [=](Emoter& emoter) { emoter.start_emote(emote); }));
}

void Scene::SETUP_NPC(Puppet who, int column, Direction dir) {
    CUTSCENE_ADD_ACTION(on_puppet<Entity>(who, [=](Entity& entity) {
        entity.sprite_index = spr_characters_index;
        set_column(entity, column);
        // Only a Person has a direction; another entity still gets the sprite and is stopped.
        if (Person* figure = dynamic_cast<Person*>(&entity)) figure->dir = dir;
    }));
}

void Scene::SET_NPC_IMAGE(Puppet who, int column) {
    CUTSCENE_ADD_ACTION(on_puppet<Entity>(who, [=](Entity& entity) {
        // Set for an entity without columns too, which then shows the number as a frame of its own
        // sprite.
        entity.image_index = column;
        set_column(entity, column);
    }));
}

void Scene::SET_NPC_DIRECTION(Puppet who, Direction dir) {
    CUTSCENE_ADD_ACTION(on_puppet<Person>(who, [=](Person& figure) { figure.dir = dir; }));
}

void Scene::SET_NPC_MESSAGE_KEY(Puppet who, int key) {
    CUTSCENE_ADD_ACTION(on_puppet<NpcBase>(who, [=](NpcBase& person) { person.my_message_key = key; }));
}

void Scene::SET_CHARACTER_KEYS(Puppet who, int character_key, std::optional<int> stage) {
    CUTSCENE_ADD_ACTION(on_puppet<NpcBase>(who, [=](NpcBase& person) {
        person.character_key = character_key;
        if (stage) game.characters[character_key] = *stage;
        // Comes last, so that the new key and stage are in place when the text is loaded. If no
        // NpcBase is found, the stage is not stored either.
        person.load_text();
    }));
}

void Scene::STORE_VAL(double value) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) { executor.val.emplace_back(value); });
}

void Scene::STORE_OBJ(Puppet who) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        // A missing puppet adds no placeholder, so values stored afterwards take an earlier place
        // in the list.
        if (Entity* found = who.find()) executor.val.emplace_back(Handle<Entity>(found));
    });
}

void Scene::ANI_QUIT_ON_STOP(Point at) {
    CUTSCENE_ADD_ACTION(on_puppet<Actor>(puppet<Actor>(at), [](Actor& actor) { actor.quit_animating_on_stop = true; }));
}

}  // namespace vorlani
