#pragma once

#include "menus/screen.h"

namespace vorlani {

/// A shop point opens it with open_shop().
extern const Screen shop_screen;

}  // namespace vorlani
