#pragma once

#include "menus/screen.h"

// The trade centre and the battle centre. Their terminals open them through open_code_center().

namespace vorlani {

extern const Screen code_center_screen;

}  // namespace vorlani
