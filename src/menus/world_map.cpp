/*
 * Shows the region's map or the quest log and, when opened from a roost, lets the player pick an
 * area to fly to. `map.opened_by` decides what Confirm does: it flips between map and log, or
 * takes off from a roost. Step and draw choose their branch by the same order of tests, second
 * region, log, then uncharted areas, so a change to one needs the other. The area that step finds
 * under the cursor becomes the title in draw.
 */
#include "menus/world_map.h"

#include <algorithm>

#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/layout.h"
#include "menus/map_markers.h"
#include "menus/menus.h"
#include "menus/neighbours.h"
#include "menus/quest_log.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr int UI_HINT = 200, UI_YOU_ARE_IN = 301, UI_FLY_TO = 302, UI_THIS_IS = 303, UI_NO_MAP = 527;
constexpr Sprite spr_uncharted{"spr_uncharted"};
enum Face { FACE_QUEST_LOG, FACE_MAP };

constexpr int AREA_GREAT_SEA = 75, AREA_FAIRY_ISLAND = 80;
constexpr int HINT_FRAMES = 200, HINT_FADE_FRAMES = 100;
constexpr int CURSOR_SPEED = 2, FAST_CURSOR_SPEED = 4;
constexpr int SECOND_REGION_LEFT = 48;
constexpr Size FIGURE{20, 22};
constexpr int TITLE_TOP = 6;

enum class OpenedBy { DEVICE, MAP_KEY, ROOST };

struct WorldMap {
    OpenedBy opened_by = OpenedBy::DEVICE;
    /// Hidden while it rests in the corner.
    Point cursor;
    int looking_area = NONE;
    int hint_frames = 0;
} map;

bool flying() { return map.opened_by == OpenedBy::ROOST; }
bool in_second_region() { return game.area >= AREA_SECOND_REGION; }
bool uncharted() { return game.area == AREA_GREAT_SEA || game.area >= AREA_FAIRY_ISLAND; }

void open_map(OpenedBy opener) {
    map.opened_by = opener;
    map.hint_frames = flying() ? 0 : HINT_FRAMES;
    select_current_quest();
    game.pause = PAUSE_WORLD_MAP;
}

void move_cursor() {
    const int speed = held(INPUT_RUN) ? FAST_CURSOR_SPEED : CURSOR_SPEED;
    if (held(INPUT_UP) && map.cursor.y > 0) map.cursor.y -= speed;
    if (held(INPUT_DOWN) && map.cursor.y < SCREEN_HEIGHT) map.cursor.y += speed;
    if (held(INPUT_LEFT) && map.cursor.x > 0) map.cursor.x -= speed;
    if (held(INPUT_RIGHT) && map.cursor.x < SCREEN_WIDTH) map.cursor.x += speed;
    map.looking_area = area_under_cursor(map.cursor);
    // Areas without a landing count as nothing when flying. The title then offers no flight there,
    // and step() can dereference flight_landing_lookup() for whatever area is left.
    if (flying() && !flight_landing_lookup(map.looking_area)) map.looking_area = NONE;
}

void take_off(Point roost) {
    game.fly_to_x = roost.x;
    game.fly_to_y = roost.y + TILE;
    // Set before the pause is lifted, so there is no moment with the input free. While it holds,
    // read_map_key() does not open the map either.
    game.interacting = true;
    unpause();
    start_flight({view().x + view().width / 2, view().y + view().height / 2});
}

void step() {
    if (map.hint_frames > 0) --map.hint_frames;
    if (in_second_region()) return;

    // Read once for both of its meanings, flipping the page and taking off. The flip comes before
    // the test for uncharted areas, so the quest log can be reached even where there is no map.
    const bool confirmed = press(INPUT_CONFIRM);
    if (!flying() && (confirmed || (!edition.MOBILE && mouse()))) {
        game.worldmap_deets = !game.worldmap_deets;
        map.hint_frames = HINT_FRAMES;
        select_current_quest();
    }
    if (game.worldmap_deets) return step_quest_log();
    if (uncharted()) return;

    move_cursor();
    if (flying() && confirmed && map.looking_area != NONE) take_off(*flight_landing_lookup(map.looking_area));
}

AfterBack back() {
    sfx(snd_back);
    map.opened_by == OpenedBy::DEVICE ? return_to_device() : unpause();
    return AfterBack::GO_ON;
}

void draw_player(double x, double y) {
    // The first column is skipped and the row is the character's number, so character 2 is cut
    // from (20, 44). The view's corner is added below because draw_sprite_part() works in room
    // coordinates, while the callers give screen ones.
    const Rect standing{FIGURE.width, 1.0 * game.playable_character * FIGURE.height, FIGURE.width, FIGURE.height};
    draw_sprite_part(spr_players_index, 0, standing, view().x + x, view().y + y);
}

/// On a plate that is as wide as it needs to be.
void draw_title(std::string_view title) {
    font(menu_font());
    // Low enough that Hangul, which stands taller than capitals, and the accents over capitals stay on the picture.
    const int half_width = text_width(title) / 2 + 7;
    put_panel({SCREEN_WIDTH / 2.0 - half_width, -3, 2.0 * half_width + 1, 18});
    put_text(SCREEN_WIDTH / 2, TITLE_TOP, title, {.ink = BLACK, .align = ALIGN_CENTER});
}

void draw_second_region() {
    put_sprite(SECOND_REGION_LEFT, 0, spr_worldmap1);
    if (const auto marker = second_region_marker(game.area))
        draw_player(SECOND_REGION_LEFT + marker->x - 3, marker->y - 9);
    draw_title(area_name(game.area));
}

std::string first_region_title() {
    if (map.looking_area == NONE) return ui_text(UI_YOU_ARE_IN) + " " + std::string(area_name(game.area));
    const std::string name(area_name(map.looking_area));
    return flying() ? fill_slots(ui_text(UI_FLY_TO), {name}) : ui_text(UI_THIS_IS) + " " + name;
}

void draw_fading_hint() {
    if (map.hint_frames == 0) return;
    const std::string hint = ui_text(UI_HINT);
    // Full opacity holds until 100 frames remain, then falls evenly: at 50 the text is at 0.5 and
    // the strip behind it at 0.35.
    const double opacity = std::min(1.0, 1.0 * map.hint_frames / HINT_FADE_FRAMES);
    put_rectangle({0, 133, SCREEN_WIDTH, 11}, INK, 0.7 * opacity);
    put_text(SCREEN_WIDTH / 2, 138, hint,
             {.ink = WHITE, .font = FONT_SMALL, .align = ALIGN_CENTER, .opacity = opacity});
}

void draw_first_region() {
    put_sprite(0, 0, spr_worldmap, FACE_MAP);
    draw_fading_hint();
    draw_title(first_region_title());
    // An area without a marker places the figure by proportion: half way across the room becomes
    // half way across the screen, less 6 pixels for the figure.
    if (const auto marker = first_region_marker(game.area)) {
        draw_player(marker->x - 6, marker->y - 12);
    } else {
        draw_player(round(game.world_x / room_width() * SCREEN_WIDTH) - 6,
                    round(game.world_y / room_height() * SCREEN_HEIGHT) + TILE - 12);
    }
    if (map.cursor != Point{}) put_sprite(map.cursor.x, map.cursor.y, spr_cursor);
}

void draw() {
    if (in_second_region()) return draw_second_region();
    if (game.worldmap_deets) {
        put_sprite(0, 0, spr_worldmap, FACE_QUEST_LOG);
        return draw_quest_log();
    }
    if (!uncharted()) return draw_first_region();
    put_sprite(0, 0, spr_uncharted);
    put_paragraph(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, ui_text(UI_NO_MAP),
                  {.ink = BLACK, .font = FONT_SMALL, .align = ALIGN_CENTER, .width = 140});
}

void reset() {
    map = {};
    build_quest_log();
}

}  // namespace

const Screen world_map_screen{
    .id = PAUSE_WORLD_MAP, .input = InputPass::DRAW, .reset = reset, .back = back, .step = step, .draw = draw};

void open_map_from_device() { open_map(OpenedBy::DEVICE); }

void open_flight_map() {
    // Drops the cursor and area of the last visit. This has to precede open_map(), which stores
    // the opener in the same struct.
    map = {};
    open_map(OpenedBy::ROOST);
}

// Closes the map whoever opened it. Opening needs no menu up and the input free, so the key does
// nothing during a talk, which holds `game.interacting`.
void read_map_key() {
    if (!press('M') && !pad_pressed(0, PAD_SELECT)) return;
    if (game.pause == PAUSE_WORLD_MAP) {
        unpause();
    } else if (game.pause == PAUSE_NONE && !game.interacting) {
        open_map(OpenedBy::MAP_KEY);
    }
}

}  // namespace vorlani
