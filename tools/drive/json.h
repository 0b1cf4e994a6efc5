/*
 * Holds a value as its JSON text, with implicit constructors so that nested data can be written in
 * place.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlani::drive {

/// A JSON value, ready to print. Numbers, texts and lists of them convert by themselves.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    Json(std::nullptr_t = nullptr) : text_("null") {}
    Json(double number);
    // Accepts exactly bool; a plain bool parameter would also let pointers convert to true.
    template <std::same_as<bool> Bool>
    Json(Bool truth) : text_(truth ? "true" : "false") {}
    Json(std::string_view text);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}

    // Texts are ranges of characters too, so they are excluded here. A vector of 1 and 2 converts
    // item by item and becomes [1,2].
    template <std::ranges::range List>
    requires(!std::convertible_to<List, std::string_view>) Json(const List& list)
        : Json(array(std::vector<Json>(std::begin(list), std::end(list)))) {}

    static Json array(const std::vector<Json>& items);
    static Json object(const Members& members);

    /// On one line.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace vorlani::drive
