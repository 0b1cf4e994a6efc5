/*
 * Converts between PNG files and pictures in memory with libpng's simplified interface. A failed
 * read gives no image, and a failed encoding gives an empty string.
 */
#include "runtime/image.h"

#include <png.h>

namespace vorlani {

std::optional<Image> read_png(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Set after the header is read, which fills in the file's own format, so that the pixels
    // arrive as four bytes each, like Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::string encode_png(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    // The size goes in as an upper bound and comes back as the true length, to which the buffer is
    // then cut.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) size = 0;
    bytes.resize(size);
    return bytes;
}

}  // namespace vorlani
