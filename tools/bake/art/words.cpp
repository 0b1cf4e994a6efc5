/*
 * Expands the words of a statement for one moment and hands them out from left to right. The
 * constructor fills one list, and a cursor marks the next unread word. Reading moves the cursor,
 * while pull also reorders what lies ahead of it. A word that is missing or out of range throws an
 * ArtError.
 */
#include "bake/art/words.h"

#include <algorithm>
#include <cmath>

namespace vorlani::bake {
namespace {

constexpr int LARGEST = 16384;

// Rounds down. The tiny addition lets a sum that came out as 2.9999999999 count as 3.
int whole(double value) {
    if (std::abs(value) > LARGEST) throw ArtError("{} is too large", value);
    return static_cast<int>(std::floor(value + 1e-9));
}

}  // namespace

Words::Words(const std::vector<std::string>& written, const Scope& scope, const Palette& palette, Moment moment)
    : scope(scope), palette(palette), moment(moment) {
    for (const std::string& word : written) {
        const std::string expanded = scope.expand(word, moment);
        // A name may stand for several words, or for none.
        if (!word.starts_with('$')) {
            words_.push_back(expanded);
            continue;
        }
        for (const std::string& piece : split(expanded, ' ')) {
            if (!piece.empty()) words_.push_back(piece);
        }
    }
}

bool Words::has_ahead(std::string_view word) const {
    return std::find(words_.begin() + next_, words_.end(), word) != words_.end();
}

bool Words::accept(std::string_view word) {
    if (done() || peek() != word) return false;
    ++next_;
    return true;
}

bool Words::pull(std::string_view word, size_t count) {
    const auto found = std::find(words_.begin() + next_, words_.end(), word);
    if (found == words_.end()) return false;
    if (static_cast<size_t>(words_.end() - found) <= count) throw ArtError("'{}' takes {} values", word, count);
    // From "a at 3 4 b", pulling "at" with two values leaves "at 3 4 a b", and 3 is the next word.
    // The words passed over keep their order.
    std::rotate(words_.begin() + next_, found, found + 1 + count);
    ++next_;
    return true;
}

void Words::expect_end() const {
    if (!done()) throw ArtError("did not expect '{}'", peek());
}

std::string Words::word() {
    if (done()) throw ArtError("the line ends too soon");
    return words_[next_++];
}

// Halves go up: 2.5 gives 3, and -2.5 gives -2.
int Words::integer() { return whole(real() + 0.5); }

int Words::size() {
    const int value = integer();
    if (value < 1) throw ArtError("expected at least 1, not {}", value);
    return value;
}

Swaps Words::swaps(bool dye) {
    Swaps result;
    // The first word is taken whatever it holds, so a missing one is an error. Later words belong
    // only while they hold a '='.
    do {
        dye ? palette.add_dye(result, word()) : palette.add_swap(result, word());
    } while (peek().find('=') != std::string_view::npos);
    return result;
}

std::vector<int> Words::list(std::string_view text) const {
    std::vector<int> numbers;
    for (const std::string& item : split_sums(text)) {
        const size_t dots = item.find("..");
        const int first = whole(evaluate(item.substr(0, dots)));
        const int last = dots == item.npos ? first : whole(evaluate(item.substr(dots + 2)));
        // Stops short of the last number, which is added below: 7..4 gives 7, 6, 5, 4, and a lone
        // 3 gives 3 once.
        for (int number = first; number != last; number += first < last ? 1 : -1) numbers.push_back(number);
        numbers.push_back(last);
    }
    return numbers;
}

std::vector<std::string> split_sums(std::string_view text) {
    // An empty text gives one empty item, and "max(1,2),3" gives "max(1,2)" and "3".
    std::vector<std::string> items(1);
    int depth = 0;
    for (const char c : text) {
        depth += (c == '(') - (c == ')');
        if (c == ',' && depth == 0) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

}  // namespace vorlani::bake
