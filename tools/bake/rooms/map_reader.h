/*
 * Declares the class that turns the lines of one map into changes to a room's plan. Its methods
 * fall into two groups, one for the ground and one for what is placed on it, with the markers,
 * hidden spots and scattered spots beside them as working state. The room is held as a mutable
 * reference, so a change made through it lands in the caller's plan.
 */
#pragma once

#include <span>

#include "bake/rooms/instances.h"

namespace vorlani::bake {

/// Reads one map of a file: first the ground, in the order it is written, then what stands on it.
class MapReader {
public:
    // Library and room are kept as references, so both must outlive the reader; the block is a
    // copy of its own.
    MapReader(const Library& library, RoomPlan& room, Block block) : library_(library), room_(room), block_(block) {}

    void read(std::span<const Line> lines);

private:
    using Words = std::vector<std::string>;

    // Points at its line instead of copying it, so the lines must stay in place while markers are
    // in use.
    struct Marker {
        const Line* line = nullptr;
        std::vector<Spot> spots;
        bool used = false;
    };

    // map_ground.cpp
    static char terrain_sign(const Line& line, const std::string& word);
    Spot tile(const Line& line, size_t index) const;
    Block region(const Line& line, size_t index) const;
    void paint(Spot spot, char sign);
    bool read_ground(const Line& line);
    void set_theme(const Line& line);
    void blob(Block block, char sign);
    void road(const Line& line);
    void scatter(const Line& line);
    void clear_crowded_scatter();
    void read_row(const Line& line);
    void read_sign(const Line& line, Spot spot, char sign);

    // map_placing.cpp
    std::vector<Block> marked_blocks(const Line& line, Spot usual_size, bool stretches);
    std::vector<Block> places(const Line& line, Spot usual_size, bool stretches);
    void place(const Line& line);
    Block add_instance(const Line& line, const Kind& kind, Block place, const Words& words);
    Block add_prop(const Line& line, const Prop& prop, Block place, Words words);
    void add_talk_points(const Line& line, const PlacedProp& placed, const std::optional<std::string>& text,
                         Words words);
    void restore_wall(Block footprint);

    const Library& library_;
    RoomPlan& room_;
    Block block_;
    Spot grid_corner_;
    int grid_row_ = 0;
    std::map<char, Marker> markers_;
    // A set, so a tile noted twice counts once.
    std::set<Spot> hidden_;
    std::vector<Spot> scattered_;
};

}  // namespace vorlani::bake
