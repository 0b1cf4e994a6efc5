/*
 * Turns SDL's event stream into one DeviceState for each poll. handle() keeps two records: down_,
 * what is held now, which lasts from poll to poll, and tapped_, what was newly pressed since the
 * last one. poll() merges the two, so a press shorter than a frame is still seen. Keys and buttons
 * are first translated to the runtime's own numbers, with NOTHING for those that have none, and a
 * pad's events reach its slot by way of SDL's instance id.
 */
#include "runtime/sdl/sdl_input.h"

#include <algorithm>

namespace vorlani {
namespace {

constexpr int NOTHING = -1;
// Half of 32767 rounds down to 16383, so a trigger counts as pressed from 16384 on.
constexpr int TRIGGER_THRESHOLD = SDL_JOYSTICK_AXIS_MAX / 2;
/// Left to itself SDL looks for pads plugged in whenever it is asked for events, two system calls in every frame. With
/// no pad in use the game has it look a few times a second; it asks for events once a frame.
constexpr int PAD_SEARCHES_PER_SECOND = 4;
// At 60 frames a second, for example, this makes a search on every 15th poll.
constexpr int POLLS_BETWEEN_PAD_SEARCHES = FRAMES_PER_SECOND / PAD_SEARCHES_PER_SECOND;

// Holds the keys that virtual_key() cannot work out from a run of codes. Keypad 0 is among them
// because SDL numbers it after keypad 9, not before keypad 1.
int named_key(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return KEY_BACKSPACE;
        case SDLK_TAB: return KEY_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KEY_ENTER;
        case SDLK_CAPSLOCK: return KEY_CAPS_LOCK;
        case SDLK_ESCAPE: return KEY_ESCAPE;
        case SDLK_SPACE: return KEY_SPACE;
        case SDLK_LEFT: return KEY_LEFT;
        case SDLK_UP: return KEY_UP;
        case SDLK_RIGHT: return KEY_RIGHT;
        case SDLK_DOWN: return KEY_DOWN;
        case SDLK_PRINTSCREEN: return KEY_PRINT_SCREEN;
        case SDLK_INSERT: return KEY_INSERT;
        case SDLK_DELETE: return KEY_DELETE;
        case SDLK_KP_0: return KEY_NUMPAD_0;
        case SDLK_LSHIFT: return KEY_LEFT_SHIFT;
        case SDLK_RSHIFT: return KEY_RIGHT_SHIFT;
        case SDLK_LCTRL: return KEY_LEFT_CONTROL;
        case SDLK_RCTRL: return KEY_RIGHT_CONTROL;
        case SDLK_LALT: return KEY_LEFT_ALT;
        case SDLK_RALT: return KEY_RIGHT_ALT;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_QUOTE: return 222;
        default: return NOTHING;
    }
}

// The order of the tests matters. Letters go by symbol first, so they follow the player's layout.
// Digits go by place before named_key() is asked: on a French layout the 6 key gives SDLK_MINUS,
// which would otherwise come out as 189 instead of '6'.
int virtual_key(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KEY_F1 + (key.sym - SDLK_F1);
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) return KEY_NUMPAD_0 + 1 + (key.sym - SDLK_KP_1);
    // The digit row goes by place, for the layouts that need Shift for its digits.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) return '1' + (key.scancode - SDL_SCANCODE_1);
    // SDL puts the scancode of 0 after that of 9, so it falls outside the run above.
    if (key.scancode == SDL_SCANCODE_0) return '0';
    if (const int named = named_key(key.sym); named != NOTHING) return named;
    // So do the letters, on a layout that has no Latin ones.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return 'A' + (key.scancode - SDL_SCANCODE_A);
    return NOTHING;
}

int pad_button(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PAD_FACE_1;
        case SDL_CONTROLLER_BUTTON_B: return PAD_FACE_2;
        case SDL_CONTROLLER_BUTTON_X: return PAD_FACE_3;
        case SDL_CONTROLLER_BUTTON_Y: return PAD_FACE_4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PAD_SHOULDER_LEFT;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PAD_SHOULDER_RIGHT;
        case SDL_CONTROLLER_BUTTON_BACK: return PAD_SELECT;
        case SDL_CONTROLLER_BUTTON_START: return PAD_START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PAD_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_RIGHT;
        default: return NOTHING;
    }
}

int mouse_button(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MOUSE_LEFT;
        case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
        case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
        default: return NOTHING;
    }
}

// Records a press in tapped only when the button was up, so the repeats SDL sends for a held key
// are not new presses. A release leaves tapped alone: down and up between two polls ends with held
// false and tapped true, which poll() reports as down once.
template <class Set>
void set_button(Set& held, Set& tapped, int button, bool down) {
    if (button == NOTHING) return;
    if (down && !held[button]) tapped.set(button);
    held.set(button, down);
}

}  // namespace

// Without pad support the keyboard still works, so a failure here is no reason to stop.
SdlInput::SdlInput() {
    // With this off, SDL_PollEvent() no longer reads the pads by itself, and their events come
    // only from the SDL_GameControllerUpdate() in poll().
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pads are closed while the subsystem they belong to is still running.
SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_) {
        if (pad) SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DeviceState SdlInput::poll() {
    tapped_ = {};
    typed_.clear();
    // A pad in use is read in every frame, and one plugged in is found within a quarter of a second.
    const bool in_use = std::ranges::any_of(pads_, [](SDL_GameController* pad) { return pad != nullptr; });
    // Runs before the events are taken, so what it finds is handled in this same poll. The counter
    // starts at 0, so pads already plugged in are looked for on the first poll.
    if (in_use || polls_since_pad_search_ == 0) SDL_GameControllerUpdate();
    polls_since_pad_search_ = (polls_since_pad_search_ + 1) % POLLS_BETWEEN_PAD_SEARCHES;
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

    // Pointer, sticks, connections and the close request come from down_ and last; the wheel and
    // the last key come from tapped_ and count for this poll only.
    DeviceState state = down_;
    state.keys |= tapped_.keys;
    state.mouse_buttons |= tapped_.mouse_buttons;
    state.wheel = tapped_.wheel;
    state.last_key_down = tapped_.last_key_down;
    for (int slot = 0; slot < PAD_SLOTS; ++slot) state.pads[slot].buttons |= tapped_.pads[slot].buttons;
    return state;
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: down_.close_requested = true; break;
        case SDL_TEXTINPUT: typed_ += event.text.text; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int key = virtual_key(event.key.keysym);
            // Has to look at down_ before set_button() changes it, or each key would seem held
            // already. Of several new keys in one poll the last wins.
            if (event.type == SDL_KEYDOWN && key != NOTHING && !down_.keys[key]) tapped_.last_key_down = key;
            set_button(down_.keys, tapped_.keys, key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION: down_.pointer = {1.0 * event.motion.x, 1.0 * event.motion.y}; break;
        // SDL counts turning away from the user as positive; here the sign is reversed. Events in
        // one poll add up: 1 and 2 give -3.
        case SDL_MOUSEWHEEL: tapped_.wheel -= event.wheel.y; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A click carries its own position, so it lands in the right place even with no motion
            // event before it.
            down_.pointer = {1.0 * event.button.x, 1.0 * event.button.y};
            set_button(down_.mouse_buttons, tapped_.mouse_buttons, mouse_button(event.button.button),
                       event.type == SDL_MOUSEBUTTONDOWN);
            break;
        // SDL gives a device index here, but an instance id in the removal event and in those for
        // buttons and axes.
        case SDL_CONTROLLERDEVICEADDED: connect_pad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: disconnect_pad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            set_pad_button(event.cbutton.which, pad_button(event.cbutton.button),
                           event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: move_pad_axis(event.caxis); break;
        default: break;
    }
}

int SdlInput::slot_of(SDL_JoystickID id) const {
    const auto found = std::ranges::find_if(pads_, [id](SDL_GameController* pad) {
        return pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    return found == pads_.end() ? NOTHING : static_cast<int>(found - pads_.begin());
}

void SdlInput::connect_pad(int device_index) {
    const auto free_slot = std::ranges::find(pads_, nullptr);
    // A pad is passed over when the slots are full or when it is open already, so a second
    // announcement does not take a second slot. If opening fails, the slot stays null and
    // therefore free.
    if (free_slot == pads_.end() || slot_of(SDL_JoystickGetDeviceInstanceID(device_index)) != NOTHING) return;
    *free_slot = SDL_GameControllerOpen(device_index);
    down_.pads[free_slot - pads_.begin()].connected = *free_slot != nullptr;
}

void SdlInput::disconnect_pad(SDL_JoystickID id) {
    const int slot = slot_of(id);
    if (slot == NOTHING) return;
    SDL_GameControllerClose(pads_[slot]);
    pads_[slot] = nullptr;
    // Lets go of whatever the pad held, since no release will arrive for it. The other pads keep
    // their slots.
    down_.pads[slot] = {};
}

void SdlInput::set_pad_button(SDL_JoystickID id, int button, bool down) {
    const int slot = slot_of(id);
    if (slot != NOTHING) set_button(down_.pads[slot].buttons, tapped_.pads[slot].buttons, button, down);
}

void SdlInput::move_pad_axis(const SDL_ControllerAxisEvent& event) {
    const int slot = slot_of(event.which);
    if (slot == NOTHING) return;
    // The axis runs from -32768 to 32767, so its lowest value would come out just below -1 without
    // the limit.
    const double tilt = std::max(-1.0, 1.0 * event.value / SDL_JOYSTICK_AXIS_MAX);
    const bool pulled = event.value > TRIGGER_THRESHOLD;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: down_.pads[slot].stick.x = tilt; break;
        case SDL_CONTROLLER_AXIS_LEFTY: down_.pads[slot].stick.y = tilt; break;
        // A trigger sends many events while it moves, but set_button() records a press only when
        // it passes the threshold.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: set_pad_button(event.which, PAD_TRIGGER_LEFT, pulled); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: set_pad_button(event.which, PAD_TRIGGER_RIGHT, pulled); break;
        default: break;
    }
}

}  // namespace vorlani
