#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen species_list_screen;
extern const Screen species_detail_screen;

/// On the first species.
void open_species_index();

}  // namespace vorlani
