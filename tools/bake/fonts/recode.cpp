/*
 * Converts text with iconv to UTF-32 in this machine's byte order, so that the bytes written are
 * char32_t values as they stand.
 */
#include "bake/fonts/recode.h"

#include <iconv.h>

#include <bit>
#include <stdexcept>

namespace vorlani::bake {

std::u32string recode(std::string bytes, const char* encoding) {
    const iconv_t converter =
        iconv_open(std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv lacks ") + encoding);

    // One code point for each byte is the most that UTF-8 or EUC-KR can give.
    std::u32string codes(bytes.size(), 0);
    char* from = bytes.data();
    char* to = reinterpret_cast<char*>(codes.data());
    size_t bytes_left = bytes.size(), room_left = codes.size() * sizeof(char32_t);
    iconv(converter, &from, &bytes_left, &to, &room_left);
    iconv_close(converter);
    // The room left over tells how many codes were written.
    codes.resize(codes.size() - room_left / sizeof(char32_t));
    return codes;
}

}  // namespace vorlani::bake
