#pragma once

#include <functional>
#include <vector>

#include "data/monster.h"
#include "foundation/sprites.h"
#include "overworld/bases.h"
#include "overworld/figures.h"

namespace vorlani {

/// A person or a talk point. The placed frame is its column in the sheet of people; placed with spr_interaction it is
/// invisible. Any other sprite that it is given after its creation is drawn as it is.
class NpcBase : public Talkable, public Person {
public:
    using Action = std::function<void(NpcBase&)>;

    int my_message_key = NONE;
    /// A story character, whose pages go by its stage in `game.characters`.
    int character_key = NONE;
    /// The last one that is set decides.
    bool FACE_DOWN = true, FACE_LEFT = false, FACE_UP = false, FACE_RIGHT = false;
    /// Frames until it turns at random; 0 for never.
    int rotate = 0;
    /// Heals the party on turning to the last page.
    bool nurse = false;
    /// A talk point with this set has no mask at all.
    bool collideable = false;
    bool npc_is_surfing = false;
    /// A Character or an ObjectDialogue runs these in order as its talk closes. One of them may clear the list.
    std::vector<Action> actions;

    NpcBase();

    /// Reads the pages afresh, after a change of key or stage.
    void load_text();

    void on_create() override;
    void on_alarm(int index) override;
    void update() override;
    void draw() override;

protected:
    enum Timer { TIMER_TALK_AGAIN, TIMER_WARM_UP };

    virtual Pages message_pages() const { return assign_text(my_message_key); }
    virtual Sprite sheet() const { return spr_characters_index; }
    virtual bool hears_confirm() const;
    virtual void on_talk_opened() {}
    virtual void on_page_turned() {}
    virtual void on_talk_closed() {}

    void greet_player();
    void turn_at_random();
    /// After a change of language, reads the pages again, unless a room or a scene has given it pages of its own.
    void follow_language();

private:
    void converse();

    Surfboard surfboard;
    /// The pages as load_text() read them, and the language they were read in.
    Pages read_pages;
    int read_language = NONE;
};

class Npc : public NpcBase {
public:
    /// On the last page the party is seen bathing, five tiles further down.
    bool onsen = false;

protected:
    void on_page_turned() override;
};

/// A talker that moves the story on.
class StoryTalker : public NpcBase {
public:
    /// The key it had when the player last opened a talk with it.
    int trainer_num = NONE;

protected:
    bool hears_confirm() const override;
    void on_talk_opened() override { trainer_num = my_message_key; }
    void on_page_turned() override;
    void on_talk_closed() override;
};

/// The frame of the dialogue portraits that shows the person in that column of the sheet.
int portrait_of_column(int column);

class Character : public StoryTalker {
public:
    bool portrait = false;

    void on_create() override;
    void draw_gui() override;
};

/// A sign, a shelf, a bed: invisible, and laid over the tile that shows the thing.
class ObjectDialogue : public StoryTalker {
public:
    ObjectDialogue() { sprite_index = spr_interaction; }

    void draw() override {}
    using DrawsNothing = ObjectDialogue;

protected:
    Pages message_pages() const override { return assign_text(my_message_key, MessageFile::OBJECT); }
    void on_talk_closed() override;
};

/// Offers a battle when spoken to. `my_message_key` is also its entry in `game.trainers`.
class Trainer : public NpcBase {
public:
    bool rebattleable = false;
    bool vanish_post_battle = false;
    bool main_quest_advancing_battle = false;
    bool is_a_double_battle = false;
    int double_partner = 0;
    bool dark_team = false;
    bool elite_ranger = false;
    /// Emptied by on_create(), and filled by the room afterwards.
    Team my_team{};
    /// Where it is put back after a battle on the map.
    double trainer_start_x = 0, trainer_start_y = 0;
    /// The key it had when the player last opened a talk with it.
    int trainer_num = NONE;

    void on_create() override;
    void update() override;
    void draw_gui() override;

protected:
    Pages message_pages() const override;
    Sprite sheet() const override { return spr_trainers_index; }
    void on_talk_opened() override { trainer_num = my_message_key; }

private:
    bool has_key() const;
    /// Times beaten, or TRAINER_REFUSES.
    int record() const;
    bool offers_battle() const;
    void converse();
    void decline();
    void start_battle();
};

/// An invisible spot on the water, next to the shore.
class Fishing : public NpcBase {
public:
    Fishing();

    void on_create() override;
    void update() override;

private:
    void converse();
};

/// Something bites: sets the battle up and has the camera start it.
void hook_a_creature();

}  // namespace vorlani
