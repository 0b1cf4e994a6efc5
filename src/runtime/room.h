#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw.h"
#include "runtime/geometry.h"
#include "runtime/image.h"
#include "runtime/names.h"

namespace vorlani {

/// A grid of 16-pixel tiles that starts at the room's top-left corner.
struct TileLayer {
    std::string name;
    /// Drawn among the entities, before those of the same depth.
    double depth = 0;
    bool visible = true;
    /// A sheet of tiles, numbered row by row from 0. Its frames play at the sprite's own rate.
    Sprite tileset;
    int columns = 0, rows = 0;
    /// Row by row; 0 is an empty cell. Shared, so that entering a room again copies nothing.
    std::shared_ptr<const std::vector<std::uint16_t>> cells;

    /// 0 outside the layer.
    int at(int column, int row) const {
        const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
        return inside ? (*cells)[static_cast<std::size_t>(row) * columns + column] : 0;
    }
};

struct RoomLayout {
    Size size{SCREEN_WIDTH, SCREEN_HEIGHT};
    Color background = BLACK;
    std::vector<TileLayer> layers;
};

Room current_room();
/// The current room's. It is empty when the room builder starts, which fills it in.
RoomLayout& room_layout();
inline int room_width() { return room_layout().size.width; }
inline int room_height() { return room_layout().size.height; }
TileLayer* tile_layer(std::string_view name);

/// Takes effect when the running callback ends; the last request wins. That also ends the frame, so the new room
/// sees none of its key presses, and the window keeps the picture before.
void room_goto(Room room);

/// Draws the tiles that the view shows, from the given sheet. Only the look's tint and alpha count.
void draw_tile_layer(const TileLayer& layer, Sprite tileset, const Look& look = {});

/// The tile layers that a frame draws first, laid one over the other on the room's background over the view and some
/// way round it. Walking, the view moves a pixel or two a frame, and the picture is copied from here while the layers
/// and the background stay the same; what is laid moves along once the view leaves it, and a sheet's next frame has
/// only the cells that show it laid again.
class FirstLayers {
public:
    /// Draws the layers as draw_tile_layer() would in turn, onto a picture that shows nothing but the background yet.
    /// False, with nothing drawn, when the picture does not show the room pixel for pixel.
    bool draw(std::span<const TileLayer* const> layers, Color background);

private:
    /// How far beyond the view the layers are laid, on the sides towards which it moves. Walking, they are laid again
    /// each time the view has gone that far, so a wider margin lays fewer pixels a frame, for more memory.
    static constexpr int MARGIN = 64;

    /// What a layer was drawn from. The cells are held, so that no other room's can take their place unseen.
    struct Drawn {
        Sprite tileset;
        std::shared_ptr<const std::vector<std::uint16_t>> cells;
        int columns = 0, rows = 0, frame = 0;
    };

    /// Lays the cells again where a tile of a sheet whose frame is not the one laid shows, all layers over each.
    void lay_again_where_frames_moved();

    std::vector<Drawn> drawn_;
    /// The layers of the frame being drawn that show, and the frames of their sheets; kept to be filled each frame.
    std::vector<const TileLayer*> shown_;
    std::vector<int> frames_;
    Color background_ = BLACK;
    Image laid_;
    /// The room's pixel at the corner of laid_.
    int left_ = 0, top_ = 0;
    /// The room's pixel at the corner of the picture, when last drawn.
    double shown_left_ = 0, shown_top_ = 0;
};

}  // namespace vorlani
