#pragma once

#include "foundation/localization.h"
#include "foundation/sprites.h"

// What people, pick-ups and scenes have in common when they draw a text box.

namespace vorlani {

/// Every other language moves the box by a few pixels.
inline bool english() { return text_state.language == LANG_ENGLISH; }

/// The plain box only suits English in the pixel font.
inline Sprite textbox_sprite() { return english() && !text_state.hd_font ? spr_textbox : spr_textbox_jp; }

}  // namespace vorlani
