#pragma once

#include <optional>

#include "runtime/geometry.h"

// Where the areas lie on the two region pictures of content/art/menus/.

namespace vorlani {

/// The area's point on the picture of the first region, if it has one. Some are far off the picture, on purpose.
std::optional<Point> first_region_marker(int area);
/// The lowest-numbered area whose marker is under the cursor; NONE for none.
int area_under_cursor(Point cursor);
/// The area's point on the picture of the second region, if it has one.
std::optional<Point> second_region_marker(int area);

/// The town's roost on `rm_worldmap`, if one can fly to the area.
std::optional<Point> flight_landing_lookup(int area);

}  // namespace vorlani
