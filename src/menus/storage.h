#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen storage_screen;

/// From the device, to which it returns. A PC uses open_storage().
void open_remote_storage();

}  // namespace vorlani
