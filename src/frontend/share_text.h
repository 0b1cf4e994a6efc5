#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces that share codes are made of.

namespace vorlani {

/// The longest name that a code carries, in characters.
constexpr int OBC_NAME_LIMIT = 16;

/// Empty pieces included, so there is always at least one.
std::vector<std::string> OBC_STRING_SPLIT(std::string_view text, std::string_view delimiter);
/// Digits, with at most a minus before them.
bool OBC_IS_NUMERIC(std::string_view text);
/// The value of a numeric text. One too long for an int gives the largest or the smallest.
int saturated_number(std::string_view numeric);

std::string OBC_HEX4(int value);
/// -1 unless the text starts with four hex digits.
int OBC_UNHEX4(std::string_view text);

std::string OBC_ENCODE_NAME(std::string_view name);
/// Empty when the field is malformed.
std::string OBC_DECODE_NAME(std::string_view field);
/// A stranger's text made safe to draw and to save: no control characters, no bad UTF-8, at most `limit` characters.
std::string clean_name(std::string_view name, int limit);

std::string OBC_CHECKSUM(std::string_view text);

struct split_code_result {
    bool ok = false;
    std::string payload;
    std::string checksum;
};
split_code_result OBC_SPLIT_CODE(std::string_view code, std::string_view prefix);

}  // namespace vorlani
