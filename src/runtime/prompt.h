#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/device_tracker.h"
#include "runtime/image.h"

namespace vorlani {

/// A modal box that we draw ourselves, so that it needs no desktop and can be answered with keys, pad or pointer.
class Prompt {
public:
    enum Kind { MESSAGE, YES_NO, TEXT_ENTRY };

    /// What is down in `at_opening` is still the game's, and does not answer the box.
    Prompt(Kind kind, std::string_view text, std::string_view suggestion, const DeviceState& at_opening);

    /// One frame. `typed` is the text that the keyboard made during it.
    void update(const DeviceState& state, std::string_view typed, Size window_size);
    /// The box over the game's last frame.
    Image paint(int font, Size window_size) const;

    /// True for "OK" and "Yes"; nothing until it is answered.
    std::optional<bool> answer() const { return answer_; }
    const std::string& entry() const { return entry_; }

private:
    bool pressed(int key, PadButton button) const;
    bool released(int key, PadButton button) const;
    void edit_entry(std::string_view typed);
    void roll_last_letter(int direction);
    void follow_pointer(Size window_size);
    Rect button_area(int index) const;
    void paint_box() const;

    Kind kind_;
    std::string text_, entry_;
    std::vector<std::string_view> buttons_;
    int selected_ = 0;
    std::optional<bool> answer_;
    Devices devices_;
};

}  // namespace vorlani
