#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "scenes/cutscene.h"
#include "scenes/puppet.h"

namespace vorlani {

struct Speaker {
    std::string name;
    int portrait = NONE;
};

struct Opponent {
    int species = NONE, level = 0;
};

/// How a scripted battle is fought. What is left out stays as it is.
struct BattleInfo {
    /// The story counter that a win advances.
    int quest_slot = NONE;
    Sprite transition;
    std::optional<int> backdrop;
    Sound music;
    bool dark = false;
    /// Makes it a double battle: the pictures beside the player and beside the opponent.
    std::optional<std::array<int, 2>> partners;
};

enum Timing { GRADUALLY, AT_ONCE };
enum Afterwards { KEEP_PLAYING, THEN_STOP };
enum Hold { GO_ON, UNTIL_THERE };
enum CameraMove { LEAVE_CAMERA, WITH_CAMERA };
/// Scenes play the flash of a flyer at either volume.
enum Loudness { AS_EFFECT, AS_MUSIC };
/// The 24 frames that a flyer takes to reach its point.
constexpr double FLIGHT_SECONDS = 0.395;

/// For MOV_OBJECT: the figure is put on its target at once.
constexpr double JUMP = -1;

/// For END_SCENE: no change of room.
inline constexpr Room WHERE_IT_IS{};

/// A scene being written down. A script runs once, when the scene starts, and only fills the queue, so the values it
/// passes are those of that moment. Each upper-case verb adds one entry; the lower-case phrases add a few.
/// Times are in seconds, lines are numbers in scene.txt.
class Scene {
public:
    /// Where the player stood and at what depth, where the trigger lay, the room and its music.
    const Point player;
    const double pd;
    const Point trigger;
    const Room room;
    const Sound BGM;

    /// The queue opens with START_SCENE, and finish() closes it with END_SCENE.
    explicit Scene(Point starter);
    std::vector<scene_action> finish();

    void CUTSCENE_ADD_ACTION(action_data action);
    /// For anything that is not a verb: a gift, a heal, a save.
    void run(std::function<void()> action);
    /// The entries that the branch adds only run after that answer to the last question.
    void IF_YES(const std::function<void()>& branch);
    void IF_NO(const std::function<void()>& branch);

    /// Has the scene open in the room kept for scenes.
    void START_SCENE();
    /// Has the scene open in another room, under a black screen.
    void START_SCENE(Room elsewhere);
    /// Goes back to the room where the scene began.
    void END_SCENE();
    /// WHERE_IT_IS ends the scene without a change of room.
    void END_SCENE(Room next);
    void END_SCENE(Room next, Point arrival);
    void ADD_CUTSCENE_TRIGGER(Point at, Quest slot, int value, void (*script)(Scene&), Size in_tiles = {1, 1});

    // Words and pictures: verbs_screen.cpp.
    void WAIT(double seconds);
    void WAIT_INPUT();
    void ADD_TEXT(int line, const Speaker& speaker = {});
    void ADD_TEXT(std::string words, const Speaker& speaker = {});
    void CLEAR_TEXT();
    void ADD_TEXT_YESNO(std::string message = " ");
    void ADD_VARCHECK_YESNO(int value);
    void CLEAR_YESNO();
    void ADD_TEXT_CHOICES(Cutscene::Choices choices);
    void ADD_TEXT_ANSWERS(Cutscene::Choices answers);
    void ADD_NARRATIVE_TEXT(int line, Color ink, Timing timing = GRADUALLY);
    void CLEAR_NARRATIVE_TEXT(Timing timing = GRADUALLY);
    void FLASH();
    /// FADE_IN covers the screen, and FADE_OUT uncovers it.
    void FADE_IN(Color cover = BLACK, Timing timing = GRADUALLY);
    void FADE_OUT();
    void CLEAR_FADE();
    void FADE_IN_PERSIST(Color cover = BLACK);
    void FADE_OUT_PERSIST();
    void CLEAR_FADE_PERSIST();
    void ADD_PAINTING(Cutscene::Painting picture);
    void CLEAR_PAINTING();

    // The player and the camera: verbs_player.cpp.
    void PL1_DIR(Direction dir);
    /// Walks there through anything.
    void PL1_MOVE(Point to, Hold hold = GO_ON);
    /// The camera stays behind, unless the player goes to another room.
    void PL1_TELEPORT(Point to, Room elsewhere = {});
    /// Notes `home` as the room to come back to and moves the player into another area of this one.
    void PL1_TELEPORT(Point to, Room home, int area);
    /// `home` is only noted as the room to come back to.
    void PL1_SET_POSITION(Point to, Room home, CameraMove camera = LEAVE_CAMERA);
    void PL1_SET_SURFING(bool on);
    void PL1_SET_PLAYABLE(int outfit);
    void HIDE_PLAYER(bool hidden = true);
    void UNHIDE_PLAYER() { HIDE_PLAYER(false); }
    void HIDE_FOLLOWER(bool hidden = true);
    void UNHIDE_FOLLOWER() { HIDE_FOLLOWER(false); }
    /// Glides at a speed from 1 to 4, or jumps at 5. NONE leaves an axis alone.
    void MOVE_CAMERA(Point to, int speed);
    /// Jumps, and sets no target.
    void MOVE_CAMERA(Point to);
    void CLEAR_CAMERA();
    void SET_ROOM(Room elsewhere);
    void TOGGLE_HOVERCRAFT();
    void TOGGLE_SUBMARINE(bool on);

    // Figures: verbs_puppets.cpp.
    void ADD_OBJECT(Puppet who, double depth = Entity::DEFAULT_DEPTH);
    void ADD_OBJECT_FLIGHT_ENTRY(Puppet who, double depth);
    void DEL_OBJECT(Puppet who);
    /// Whatever of the room stands nearest, of any kind.
    void DEL_OBJECT(Point at);
    /// A puppet of no kind has the flyer pass with empty claws.
    void DEL_OBJECT_FLIGHT_EXIT(Puppet who, double depth);
    /// Holds the queue until the figure is there. At a speed of JUMP, or of none, it is put there at once.
    void MOV_OBJECT(Puppet who, Point to, double pixels_a_frame);
    void SET_NPC_LOCATION(Puppet who, Point to);
    void ANI_OBJECT(Puppet who, double image_speed, std::optional<int> frame = {});
    void SET_SPRITE(Puppet who, Sprite sprite, std::optional<int> frame = {}, std::optional<double> image_speed = {});
    void SET_EMOJI(Puppet who, Emote emote);
    /// Makes it a figure of the character sheet.
    void SETUP_NPC(Puppet who, int column, Direction dir);
    void SET_NPC_IMAGE(Puppet who, int column);
    void SET_NPC_DIRECTION(Puppet who, Direction dir);
    void SET_NPC_MESSAGE_KEY(Puppet who, int key);
    void SET_CHARACTER_KEYS(Puppet who, int character_key, std::optional<int> stage = {});
    /// Put aside in the executor's `val`, for a scene to come that wants them.
    void STORE_VAL(double value);
    /// Nothing is put aside when there is no such figure.
    void STORE_OBJ(Puppet who);
    /// Marks the nearest Actor to stop its animation when it stops.
    void ANI_QUIT_ON_STOP(Point at);

    // Sound: verbs_sound.cpp. With a time, a sound that is playing is not started again, only brought back up.
    void PLAY_SOUND(Sound sound, bool loop = false, std::optional<double> seconds = {});
    void PLAY_SFX(Sound sound, bool loop = false, std::optional<double> seconds = 0);
    void STOP_SOUND(Sound sound);
    void FADE_IN_SOUND(Sound sound, double seconds, double cap = 1);
    void FADE_OUT_SOUND(Sound sound, double seconds, Afterwards afterwards = KEEP_PLAYING);
    void SFX_EMPHASIZE(std::optional<double> strength = {});
    /// The same for another sound than the area music.
    void SFX_EMPHASIZE(double strength, Sound sound);

    // The story and its battles: verbs_story.cpp.
    /// Only from the expected value, so that a scene played twice moves the story once.
    void QST_EDIT(Quest slot, int from, int to);
    void QST_EDIT_ABSOLUTE(Quest slot, int value);
    void CHR_EDIT(int character_key, int stage);
    void TRN_EDIT(int trainer_key, int value);
    /// Sets the count; it does not add.
    void INCREMENT_BADGES(int count);
    void SPEND_DOSH(int amount);
    void SET_FOLLOWER(int row);
    void SET_BATTLE_PARTY(int picture);
    void RESET_BATTLE_PARTY() { SET_BATTLE_PARTY(NONE); }
    /// The queue goes on while the transition runs. `end_line` may be NONE. Without `moves` each creature draws its
    /// own from its learnset; with them, every creature of the team knows those (four at most).
    void START_BATTLE(int picture, int end_line, std::vector<Opponent> team, std::vector<int> moves = {});
    void EDIT_BATTLE_INFO(BattleInfo info);
    /// Makes it a wild battle: a dark creature, or else one with the usual chance of a unique colouring.
    void EDIT_BATTLE_EXTRA(bool dark = false);

    // Phrases: phrases.cpp. Every line waits for the player.
    void say(const Speaker& speaker, int first, int last = NONE);
    void tell(int first, int last = NONE) { say({}, first, last); }
    void narrate(Color ink, int first, int last = NONE);
    /// One line that stays for a time instead.
    void narrate_for(double seconds, Color ink, int line);
    /// Takes the text box away, and waits.
    void pause(double seconds);
    void fade_to_black(double then_wait);
    void fade_back(double then_wait);
    void face(Direction dir) { PL1_DIR(dir); }
    void face(Puppet who, Direction dir) { SET_NPC_DIRECTION(who, dir); }
    void face(std::initializer_list<Puppet> all, Direction dir);
    void emote(std::initializer_list<Puppet> all, Emote emote);
    /// The sting that opens a scene, and a "!" over each of them.
    void startle(std::initializer_list<Puppet> all);
    /// A new figure of the character sheet, at the player's depth.
    void enter(Puppet who, int column, Direction dir);
    void fly_in(std::initializer_list<Puppet> all, Loudness loudness = AS_EFFECT);
    void fly_out(std::initializer_list<Puppet> all, Loudness loudness = AS_EFFECT);
    /// Waits for a flyer to reach its point, and flashes.
    void await_flyer(Loudness loudness = AS_EFFECT);
    /// Makes it a figure of the trainers' sheet.
    void dress_as_trainer(Puppet who, int column, Direction dir);
    /// A creature that can be caught. The phrase ends once the battle is on.
    void wild_battle(Opponent creature, int backdrop, Sprite transition, bool dark = false);
    /// Heals the party and makes this the place to wake after a lost battle.
    void rest_here();

private:
    void branch(scene_action::Condition when, const std::function<void()>& entries);

    std::vector<scene_action> queue;
    scene_action::Condition condition = scene_action::ALWAYS;
};

using SceneScript = void (*)(Scene&);

/// Takes the input, runs the script and has a Cutscene play it.
void start_scene(SceneScript script, Point starter);

}  // namespace vorlani
