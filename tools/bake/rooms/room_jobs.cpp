/*
 * Turns each room plan into a job that, when run, lays the room out, cuts it into tiles and writes
 * sheets, layers and instances. Planning happens at once for all rooms, while painting waits in
 * the job's function. That function keeps what it needs alive by itself, as it outlasts the call
 * that made it.
 */
#include "bake/rooms/room_jobs.h"

#include <memory>

#include "bake/rooms/instances.h"
#include "bake/rooms/tiles.h"

namespace vorlani::bake {
namespace {

// Goes into each job's recipe, so a new number changes the recipe of every room.
constexpr int VERSION = 8;
/// The tiles of one screen lie all over a large sheet, and the game reads whole bands.
constexpr int BAND_ROWS = 2 * TILE;
constexpr double TILE_FPS = 2.5;

// Stacks the lit frames from top to bottom in one strip and cuts that into bands. The size written
// is that of a single frame.
void write_sheet(Outputs& outputs, const std::string& name, const std::vector<Tile>& tiles, int frames, Light light) {
    const Image first = tile_sheet(tiles, 0);
    Image strip(first.width, 0);
    for (int frame = 0; frame < frames; ++frame) {
        const Image sheet = lit(tile_sheet(tiles, frame), light);
        strip.pixels.insert(strip.pixels.end(), sheet.pixels.begin(), sheet.pixels.end());
        strip.height += sheet.height;
    }
    write_file(outputs.file(fmt::format("sprites/{}.sprite", name)),
               fmt::format("size {} {}\nframes {}\nfps {}\nband {}\n", first.width, first.height, frames, TILE_FPS,
                           BAND_ROWS));
    // The last band may be shorter: a strip 5 tiles high gives two bands of 2 tiles and one of 1.
    for (int top = 0; top < strip.height; top += BAND_ROWS) {
        write_png(outputs.file(fmt::format("sprites/{}.{}.png", name, top / BAND_ROWS)),
                  strip.cropped(0, top, strip.width, std::min(BAND_ROWS, strip.height - top)));
    }
}

/// A line "name columns rows", then two bytes for each cell, the low one first. An empty layer is left out.
std::string layer_record(std::string_view name, const Layer& layer) {
    if (std::ranges::count(layer.values(), 0) == std::ssize(layer.values())) return "";
    std::string record = fmt::format("{} {} {}\n", name, layer.bounds().w, layer.bounds().h);
    // A cell of 300 becomes the bytes 44 and 1. Zero bytes are appended like any others, so the
    // record isn't plain text.
    for (uint16_t cell : layer.values()) record += {static_cast<char>(cell), static_cast<char>(cell >> 8)};
    return record;
}

void bake_room(const Library& library, const RoomPlan& plan, Outputs& outputs) {
    const Layout layout = lay_out(library, plan);
    const TiledRoom tiled = cut_tiles(library, layout, layout.cells.bounds());

    // Still tiles need one frame, moving ones TILE_FRAMES; both sheets are written anew for each
    // light.
    const auto write_sheets = [&](std::string_view ending, Light light) {
        write_sheet(outputs, fmt::format("ts_{}{}", plan.name, ending), tiled.still, 1, light);
        write_sheet(outputs, fmt::format("ts_{}_moving{}", plan.name, ending), tiled.moving, TILE_FRAMES, light);
    };
    write_sheets("", Light::Day);
    write_sheets("_palette", Light::FourTones);
    if (plan.has_nights) write_sheets("_night", Light::Night);

    write_file(outputs.file(fmt::format("rooms/{}.layers", plan.name)),
               layer_record("Sub_Floor", tiled.sub_floor) + layer_record("Floor", tiled.floor) +
                   layer_record("Above_Floor", tiled.above_floor) + layer_record("Above_Player", tiled.above_player) +
                   layer_record("Collision", layout.collision) + layer_record("Hovercraft", layout.hovercraft) +
                   layer_record("Water", layout.water) + layer_record("Grass", layout.grass) +
                   layer_record("Areas", layout.areas));
    write_file(outputs.file(fmt::format("rooms/{}.instances", plan.name)), instance_list(layout.instances));
}

}  // namespace

std::vector<Job> room_jobs(const Path& content) {
    if (!std::filesystem::exists(content / "maps")) return {};
    // Shared by all jobs, so the library lives until the last of them is gone.
    const auto library = std::make_shared<const Library>(content);
    std::vector<Job> jobs;
    for (RoomPlan& plan : read_rooms(*library, content)) {
        // The instances are part of the recipe because a door depends on its partner in another room.
        Job job{plan.name, library->sources(),
                fmt::format("{} {}", VERSION, content_hash(instance_list(plan.instances)))};
        job.sources.insert(job.sources.end(), plan.files.begin(), plan.files.end());
        // The plan is moved away here, so its name, instances and files must be read before this.
        job.run = [library, plan = std::move(plan)](Outputs& outputs) { bake_room(*library, plan, outputs); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace vorlani::bake
