#include "menus/map_markers.h"

#include <cmath>
#include <span>

#include "data/constants.h"

namespace vorlani {
namespace {

struct Marker {
    int area;
    Point point;
    /// The floors of one place have consecutive numbers.
    int last_area = area;
};

constexpr Point OFF_THE_MAP{-200, -200};
/// A marker's point is the corner of a square of eight pixels.
constexpr double MARKER_SIZE = 8;

/// In the order of their areas.
constexpr Marker FIRST_REGION[] = {
    {1, {72, 103}},        // Lillywood
    {2, {62, 103}},        // Twindle Forest
    {3, {72, 93}},         // Route 01
    {4, {62, 86}},         // Route 02
    {5, {96, 87}},         // Xelos City
    {6, {39, 82}, 10},     // Xer's Base
    {11, {48, 76}},        // Route 03
    {12, {48, 55}},        // Coralwood
    {13, {60, 55}},        // Route 04
    {15, {60, 55}},        // Haru's Heaven
    {16, {96, 55}},        // Tinywood Town
    {17, {96, 45}},        // Route 06
    {18, {24, 87}},        // Koi Harbor
    {19, {24, 118}},       // Route 11
    {20, {94, 118}},       // Route 12
    {21, {144, 119}},      // Sora Island
    {22, {87, 38}},        // Aki Jinja Shrine
    {30, {82, 87}},        // Passaway Caves
    {31, {71, 55}},        // Which-way Caves
    {40, {144, 110}, 44},  // Xer Central
    {45, {24, 14}, 52},    // Gad'riel Mountain
    {53, {24, 23}},        // Fallenridge
    {54, {24, 14}},        // Gad'riel Mountain
    {55, {36, 31}},        // Scarlet Sea
    {56, {120, 79}},       // Route 07
    {57, {95, 97}},        // Tenshou Tower
    {58, {94, 118}, 59},   // Pirate Ship
    {60, OFF_THE_MAP},     // a secret
    {61, {86, 97}},        // Yugo Caves
    {62, {184, 63}},       // Misty Hollow
    {63, {184, 75}},       // Route 14
    {64, {184, 103}},      // Ginmachi
    {65, {208, 87}},       // Stoneshire
    {66, {208, 76}},       // Route 15
    {67, {208, 65}},       // Wicked Woods
    {68, {168, 92}},       // Route 14, the strait
    {69, {152, 79}},       // Yor City
    {70, OFF_THE_MAP},     // a secret
    {71, {208, 87}},       // Choi's Dojo
    {72, {208, 39}},       // Darkshawl Peak
    {73, {208, 28}},       // Gad'riel's Domain
    {74, {96, 23}},        // ??? Town
};

/// Too short for a marker between its neighbours', but the player's figure belongs on its road.
constexpr Marker ROUTE_05{14, {84, 55}};

constexpr Marker SECOND_REGION[] = {
    {90, {73, 100}},    // Lilygrove
    {91, {73, 86}},     // Route 01
    {92, {73, 100}},    // Koi Cove
    {93, {73, 72}},     // Booby Blossom
    {94, {73, 42}},     // Route 02
    {95, {45, 16}},     // Rugged Ridge
    {96, {100, 16}},    // Route 03
    {97, {129, 16}},    // Peachy Plateau
    {98, {129, 44}},    // Route 04
    {99, {101, 58}},    // Route 05
    {100, {129, 76}},   // Route 06
    {101, {129, 100}},  // Dandy Dunes
    {102, {129, 114}},  // Route 07
    {103, {129, 128}},  // Snoberri
    {104, {45, 84}},    // Route 08
    {105, {17, 100}},   // Blueberry Bay
    {106, {17, 58}},    // Windy Woods
    {107, {17, 16}},    // Mellow Mines
    {108, {129, 16}},   // Yumeko's Domain
    {109, {73, 100}},   // Koi Cove Cave
    {110, {129, 100}},  // Battle Casino
    {111, {73, 122}},   // The Great Sea
};

constexpr Marker ROOSTS[] = {
    {1, {2752, 3600}},   // Lillywood
    {5, {3504, 2880}},   // Xelos City
    {12, {2080, 1600}},  // Coralwood
    {16, {3584, 1776}},  // Tinywood Town
    {18, {864, 3136}},   // Koi Harbor
    {21, {5968, 4096}},  // Sora Island
    {53, {704, 272}},    // Fallenridge
    {64, {8032, 3696}},  // Ginmachi
    {65, {8944, 2752}},  // Stoneshire
    {69, {6176, 2480}},  // Yor City
    {72, {9152, 976}},   // Darkshawl Peak
    {74, {3888, 144}},   // ??? Town
};

std::optional<Point> point_of(int area, std::span<const Marker> markers) {
    for (const Marker& marker : markers)
        if (area >= marker.area && area <= marker.last_area) return marker.point;
    return std::nullopt;
}

}  // namespace

std::optional<Point> first_region_marker(int area) {
    return area == ROUTE_05.area ? ROUTE_05.point : point_of(area, FIRST_REGION);
}

std::optional<Point> second_region_marker(int area) { return point_of(area, SECOND_REGION); }
std::optional<Point> flight_landing_lookup(int area) { return point_of(area, ROOSTS); }

int area_under_cursor(Point cursor) {
    for (const Marker& marker : FIRST_REGION) {
        const Point center{marker.point.x + MARKER_SIZE / 2, marker.point.y + MARKER_SIZE / 2};
        if (std::hypot(center.x - cursor.x, center.y - cursor.y) < MARKER_SIZE) return marker.area;
    }
    return NONE;
}

}  // namespace vorlani
