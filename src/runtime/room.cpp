#include "runtime/room.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/blit.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"
#include "runtime/sprite.h"
#include "runtime/sprite_store.h"
#include "runtime/world.h"

namespace vorlani {

Room current_room() { return runtime().world().room(); }
RoomLayout& room_layout() { return runtime().world().layout(); }
void room_goto(Room room) { runtime().world().request_room(room); }

TileLayer* tile_layer(std::string_view name) {
    for (TileLayer& layer : room_layout().layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

namespace {

const auto cell_of = [](double pixel) { return static_cast<int>(std::floor(pixel / TILE)); };

/// The frame of the sheet that shows now; its frames play at the sheet's own rate.
int sheet_frame(const SpriteInfo& sheet) {
    return wrapped_frame(static_cast<double>(runtime().frame()) * sheet.fps / FRAMES_PER_SECOND, sheet.frames);
}

/// Cells from (first) to (last), both included.
struct CellSpan {
    int first_column, first_row, last_column, last_row;
};

/// The cells that a room's pixels from (left, top) up to (right, bottom) show.
CellSpan cells_over(double left, double top, double right, double bottom) {
    return {cell_of(left), cell_of(top), cell_of(right), cell_of(bottom)};
}

/// Draws the tiles as draw_sprite_part() would draw each, onto a target that shows the room pixel for pixel with its
/// pixel (0, 0) at the room's `corner`.
void lay_cells(const TileLayer& layer, Sprite tileset, const Paintable& target, Point corner, CellSpan cells,
               const Ink& ink) {
    SpriteStore& store = runtime().canvas().sprites;
    const SpriteInfo& sheet = store.info(tileset);
    const int sheet_columns = sheet.width / TILE;
    const int frame = sheet_frame(sheet);
    const int left = static_cast<int>(corner.x), top = static_cast<int>(corner.y);
    const PixelArea& clip = target.clip;
    for (int row = cells.first_row; row <= cells.last_row; ++row) {
        for (int column = cells.first_column; column <= cells.last_column; ++column) {
            const int tile = layer.at(column, row);
            if (tile == 0) continue;
            // The part of the sheet, and where it lands: whole pixels, as covered_pixels() would find them.
            const int part_left = tile % sheet_columns * TILE, part_top = tile / sheet_columns * TILE;
            const PixelArea part{part_left, part_top, part_left + TILE, std::min(part_top + TILE, sheet.height)};
            if (part.empty()) continue;
            const int x = column * TILE - left, y = row * TILE - top;
            const PixelArea area{std::max(x, clip.left), std::max(y, clip.top), std::min(x + part.width(), clip.right),
                                 std::min(y + part.height(), clip.bottom)};
            if (area.empty()) continue;
            const auto source = store.pixels(tileset, frame, part);
            if (!ink.plain()) {
                blit(target, source.image, source.part, {1.0 * x, 1.0 * y, 1.0 * part.width(), 1.0 * part.height()},
                     ink);
                continue;
            }
            // What blit() does for a part drawn as it is, without finding the pixels again.
            blend_pixel_rows(target.image->row(area.top) + area.left, target.image->width,
                             source.image.row(source.part.top + area.top - y) + source.part.left + area.left - x,
                             source.image.width, area.width(), area.height());
        }
    }
}

void fill_area(Image& image, PixelArea area, Pixel pixel) {
    for (int y = area.top; y < area.bottom; ++y) fill_pixels(image.row(y) + area.left, area.width(), pixel);
}

/// Moves an image's pixels as its corner moves that far across what it shows; the part that still holds pixels from
/// before.
PixelArea shift_pixels(Image& laid, int across, int down) {
    const PixelArea kept{std::max(-across, 0), std::max(-down, 0), std::min(laid.width - across, laid.width),
                         std::min(laid.height - down, laid.height)};
    if (kept.empty()) return {};
    // Rows move up when the view went down, so they are taken from the top then, and from the bottom otherwise.
    for (int step = 0; step < kept.height(); ++step) {
        const int y = down >= 0 ? kept.top + step : kept.bottom - 1 - step;
        std::memmove(laid.row(y) + kept.left, laid.row(y + down) + kept.left + across,
                     static_cast<std::size_t>(kept.width()) * sizeof(Pixel));
    }
    return kept;
}

/// What is to be laid again round the part kept of an image of that size: all of it when nothing is kept.
std::vector<PixelArea> around(PixelArea kept, Size size) {
    const PixelArea all{0, 0, size.width, size.height};
    if (kept.empty()) return {all};
    std::vector<PixelArea> parts;
    // The rows above and below what is kept, whole, and the rest of its own rows to its left and right.
    if (kept.top > 0) parts.push_back({0, 0, all.right, kept.top});
    if (kept.bottom < all.bottom) parts.push_back({0, kept.bottom, all.right, all.bottom});
    if (kept.left > 0) parts.push_back({0, kept.top, kept.left, kept.bottom});
    if (kept.right < all.right) parts.push_back({kept.right, kept.top, all.right, kept.bottom});
    return parts;
}

}  // namespace

void draw_tile_layer(const TileLayer& layer, Sprite tileset, const Look& look) {
    Canvas& canvas = runtime().canvas();
    if (!canvas.painting()) return;
    const SpriteInfo& sheet = sprite_info(tileset);
    const int sheet_columns = sheet.width / TILE;
    if (sheet_columns == 0) return;

    const Rect shown = view();
    const CellSpan cells = cells_over(shown.x, shown.y, shown.x + shown.width, shown.y + shown.height);
    const Target& target = canvas.target();
    const Ink ink{.tint = look.tint, .alpha = look.alpha};
    // Nearly always the picture, which shows the room pixel for pixel.
    const bool room_pixels = target.xscale == 1 && target.yscale == 1 &&
                             target.offset.x == std::round(target.offset.x) &&
                             target.offset.y == std::round(target.offset.y);
    if (room_pixels && !target.on_demand) {
        return lay_cells(layer, tileset, target, {-target.offset.x, -target.offset.y}, cells, ink);
    }
    const double frame = static_cast<double>(runtime().frame()) * sheet.fps / FRAMES_PER_SECOND;
    const Look tile_look{.tint = look.tint, .alpha = look.alpha};
    for (int row = cells.first_row; row <= cells.last_row; ++row) {
        for (int column = cells.first_column; column <= cells.last_column; ++column) {
            const int tile = layer.at(column, row);
            if (tile == 0) continue;
            const Rect part{1.0 * (tile % sheet_columns * TILE), 1.0 * (tile / sheet_columns * TILE), TILE, TILE};
            draw_sprite_part(tileset, frame, part, column * TILE, row * TILE, tile_look);
        }
    }
}

bool FirstLayers::draw(std::span<const TileLayer* const> layers, Color background) {
    const Target& target = runtime().canvas().target();
    if (!target.image || target.on_demand || target.xscale != 1 || target.yscale != 1) return false;
    const Image& picture = *target.image;
    if (target.clip != PixelArea{0, 0, picture.width, picture.height}) return false;
    const double left = -target.offset.x, top = -target.offset.y;
    if (left != std::round(left) || top != std::round(top)) return false;

    shown_.clear();
    frames_.clear();
    for (const TileLayer* layer : layers) {
        const SpriteInfo& sheet = sprite_info(layer->tileset);
        if (!layer->visible || sheet.width < TILE) continue;
        shown_.push_back(layer);
        frames_.push_back(sheet_frame(sheet));
    }
    const bool same_cells = std::ranges::equal(shown_, drawn_, [](const TileLayer* layer, const Drawn& was) {
        return layer->tileset == was.tileset && layer->cells == was.cells && layer->columns == was.columns &&
               layer->rows == was.rows;
    });
    const bool same_frames = same_cells && std::ranges::equal(frames_, drawn_, {}, {}, &Drawn::frame);
    const bool inside = laid_.width > 0 && left >= left_ && top >= top_ &&
                        left + picture.width <= left_ + laid_.width && top + picture.height <= top_ + laid_.height;
    if (inside && same_cells && !same_frames && background == background_) {
        // Only some sheets have gone on to their next frame, as water and flowers do: the cells that show a tile of one
        // are laid again, and the rest stays as it is.
        lay_again_where_frames_moved();
        for (std::size_t index = 0; index < drawn_.size(); ++index) drawn_[index].frame = frames_[index];
    } else if (!inside || !same_frames || background != background_) {
        const bool same_layers = same_frames && background == background_;
        const int was_left = left_, was_top = top_, was_width = laid_.width, was_height = laid_.height;
        // Standing, the layers are laid over the view alone, so that no more of their sheets is read than drawing them
        // would read; walking, some way further along the way the view went, so that the next steps find them laid.
        if (!inside) {
            const bool stepped =
                laid_.width > 0 && std::abs(left - shown_left_) <= MARGIN && std::abs(top - shown_top_) <= MARGIN;
            const int across = stepped && left != shown_left_ ? MARGIN : 0;
            const int down = stepped && top != shown_top_ ? MARGIN : 0;
            left_ = static_cast<int>(left) - across;
            top_ = static_cast<int>(top) - down;
            laid_.width = picture.width + 2 * across;
            laid_.height = picture.height + 2 * down;
        }
        drawn_.clear();
        for (std::size_t index = 0; index < shown_.size(); ++index) {
            const TileLayer& layer = *shown_[index];
            drawn_.push_back({layer.tileset, layer.cells, layer.columns, layer.rows, frames_[index]});
        }
        background_ = background;
        // Walking on, what is laid already and still wanted moves into place, and only the rest is laid.
        const bool moved_on = same_layers && laid_.width == was_width && laid_.height == was_height;
        const PixelArea kept = moved_on ? shift_pixels(laid_, left_ - was_left, top_ - was_top) : PixelArea{};
        // In place, so that the pixels are not let go and taken again each time.
        if (!moved_on) laid_.pixels.assign(static_cast<std::size_t>(laid_.width) * laid_.height, background | OPAQUE);
        for (const PixelArea& part : around(kept, laid_.size())) {
            if (moved_on) fill_area(laid_, part, background | OPAQUE);
            const Paintable onto{&laid_, part};
            const CellSpan cells =
                cells_over(left_ + part.left, top_ + part.top, left_ + part.right, top_ + part.bottom);
            for (const TileLayer* layer : shown_) {
                lay_cells(*layer, layer->tileset, onto, {1.0 * left_, 1.0 * top_}, cells, {});
            }
        }
    }
    shown_left_ = left;
    shown_top_ = top;
    const int from_x = static_cast<int>(left) - left_, from_y = static_cast<int>(top) - top_;
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(laid_.row(from_y + y) + from_x, picture.width, target.image->row(y));
    }
    return true;
}

void FirstLayers::lay_again_where_frames_moved() {
    const CellSpan cells = cells_over(left_, top_, left_ + laid_.width, top_ + laid_.height);
    for (int row = cells.first_row; row <= cells.last_row; ++row) {
        for (int column = cells.first_column; column <= cells.last_column; ++column) {
            bool moved = false;
            for (std::size_t index = 0; index < shown_.size() && !moved; ++index) {
                moved = frames_[index] != drawn_[index].frame && shown_[index]->at(column, row) != 0;
            }
            if (!moved) continue;
            const int x = column * TILE - left_, y = row * TILE - top_;
            const PixelArea cell{std::max(x, 0), std::max(y, 0), std::min(x + TILE, laid_.width),
                                 std::min(y + TILE, laid_.height)};
            fill_area(laid_, cell, background_ | OPAQUE);
            const Paintable onto{&laid_, cell};
            for (const TileLayer* layer : shown_) {
                lay_cells(*layer, layer->tileset, onto, {1.0 * left_, 1.0 * top_}, {column, row, column, row}, {});
            }
        }
    }
}

}  // namespace vorlani
