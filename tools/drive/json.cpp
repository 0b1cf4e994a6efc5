/*
 * Writes each value as finished JSON text at once; lists and objects only join the texts of their
 * parts.
 */
#include "drive/json.h"

#include <fmt/format.h>

#include <cmath>

#include "runtime/utf8.h"

namespace vorlani::drive {

// JSON has no notation for infinity or NaN, so these become null.
Json::Json(double number) : text_(std::isfinite(number) ? number_text(number) : "null") {}

Json::Json(std::string_view text) : text_("\"") {
    for (char32_t code : to_code_points(text)) {
        if (code == '"' || code == '\\') text_ += '\\';
        text_ += code < ' ' ? fmt::format("\\u{:04x}", static_cast<int>(code)) : to_utf8(code);
    }
    text_ += '"';
}

Json Json::array(const std::vector<Json>& items) {
    std::vector<std::string_view> texts;
    for (const Json& item : items) texts.push_back(item.text_);
    Json list;
    list.text_ = fmt::format("[{}]", fmt::join(texts, ","));
    return list;
}

Json Json::object(const Members& members) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : members) texts.push_back(Json(name).text_ + ":" + value.text_);
    Json object;
    // Doubled braces print as single ones, leaving the inner pair as the placeholder.
    object.text_ = fmt::format("{{{}}}", fmt::join(texts, ","));
    return object;
}

}  // namespace vorlani::drive
