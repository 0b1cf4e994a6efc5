/*
 * Reads, changes and writes INI text. Parsing fills a map of sections, each a map from key to
 * text, and both keep the order in which names first came. The getters convert that text when
 * asked, the setters change only memory, and the file changes only with save(). The escapes that
 * writing adds are the ones that parsing undoes.
 */
#include "runtime/ini.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/files.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

/// Values by name, in the order in which the names first came.
template <class Value>
class OrderedMap {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Although this is const, the value it finds may be changed, because the iterators in the
    // index do not become const with the map.
    Value* find(std::string_view name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : &found->second->value;
    }

    Value& operator[](std::string_view name) {
        if (Value* known = find(name)) return *known;
        const auto added = entries_.emplace(entries_.end());
        // The name is stored before it is indexed, since the index holds a view of the entry's own
        // copy and not of the caller's text.
        added->name = name;
        index_.emplace(added->name, added);
        return added->value;
    }

    void erase(std::string_view name) {
        // The index node goes first, because its key is a view into the entry that is then erased.
        // An unknown name changes nothing.
        if (const auto indexed = index_.extract(name)) entries_.erase(indexed.mapped());
    }

private:
    // A list, because its elements never move: the iterators and views in the index, and the
    // references handed out, hold until their entry is erased.
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

using Section = OrderedMap<std::string>;

// The byte is unsigned so that the bytes of non-ASCII UTF-8, from 0x80 up, do not turn negative
// and count as control characters.
bool is_control(unsigned char byte) { return byte < ' ' || byte == 0x7F; }

void append_hex_escape(std::string& out, unsigned char byte) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    // Always two digits, as take_unescaped() expects: an equals sign, byte 61, becomes \x3D.
    out += {'\\', 'x', DIGITS[byte / 16], DIGITS[byte % 16]};
}

/// A section's or a key's name stands without quotes, so whatever the reader would take for syntax is escaped.
void append_name(std::string& out, std::string_view name) {
    for (const char& letter : name) {
        // Addresses are compared so that only the first and last spaces count, which the reader
        // would trim; those between words stay. The loop must therefore take each letter by
        // reference, not as a copy.
        const bool outer_space = letter == ' ' && (&letter == &name.front() || &letter == &name.back());
        const bool syntax =
            letter == '[' || letter == ']' || letter == '=' || letter == ';' || letter == '#' || letter == '\\';
        // The hex form keeps the character itself out of the line. The reader looks for the
        // bracket or equals sign before it unescapes, so a mere backslash in front would not hide
        // one.
        if (syntax || outer_space || is_control(letter)) {
            append_hex_escape(out, letter);
        } else {
            out += letter;
        }
    }
}

void append_value(std::string& out, std::string_view value) {
    out += '"';
    for (char letter : value) {
        if (letter == '\n') {
            out += "\\n";
        } else if (is_control(letter)) {
            // A raw carriage return would end the line when the text is read back.
            append_hex_escape(out, letter);
        } else {
            if (letter == '"' || letter == '\\') out += '\\';
            out += letter;
        }
    }
    out += '"';
}

/// Takes one character off the text. A backslash that starts none of our escapes stands for itself.
char take_unescaped(std::string_view& text) {
    char letter = text.front();
    std::size_t length = 1;
    if (text.starts_with("\\\\") || text.starts_with("\\\"") || text.starts_with("\\n")) {
        letter = text[1] == 'n' ? '\n' : text[1];
        length = 2;
    } else if (text.starts_with("\\x") && text.size() >= 4) {
        unsigned char byte = 0;
        // Both digits must be valid. In \x4G the conversion stops after the 4, so only the
        // backslash is taken here, and x4G follows as plain text.
        if (std::from_chars(text.data() + 2, text.data() + 4, byte, 16).ptr == text.data() + 4) {
            letter = static_cast<char>(byte);
            length = 4;
        }
    }
    text.remove_prefix(length);
    return letter;
}

std::string unescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string plain;
    while (!text.empty()) plain += take_unescaped(text);
    return plain;
}

std::string read_value(std::string_view text) {
    // Two characters at least, or a lone quote would count as both ends. Text without outer quotes
    // is kept as it is, so an unquoted \n stays a backslash and an n.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? unescape(text.substr(1, text.size() - 2)) : std::string(text);
}

}  // namespace

struct Ini::Sections : OrderedMap<Section> {
    // Null when either the section or the key is missing, and neither is made, unlike with
    // operator[].
    const std::string* value(std::string_view section, std::string_view key) const {
        const Section* found = find(section);
        return found ? found->find(key) : nullptr;
    }
};

Ini::Ini() : sections_(std::make_unique<Sections>()) {}
// This and the moves are defined here because the unique_ptr needs the complete Sections to
// destroy it. An Ini that has been moved from holds no sections, and may only be assigned to or
// destroyed.
Ini::~Ini() = default;
Ini::Ini(Ini&&) noexcept = default;
Ini& Ini::operator=(Ini&&) noexcept = default;

// A file that cannot be read gives an Ini without sections, so the getters return their fallbacks.
Ini Ini::load(std::string_view file) { return parse(read_file(file).value_or("")); }

// Nothing makes parsing fail: a line without an equals sign, or a key before any heading, is
// passed over. The first equals sign divides a line, so a=b=c gives a the value b=c. A repeated
// key takes the later value but keeps its first place.
Ini Ini::parse(std::string_view text) {
    if (const auto decoded = from_utf16(text)) return parse(*decoded);
    Ini ini;
    Section* section = nullptr;
    for (std::string_view line : split_lines(text)) {
        line = trim(line);
        // Only a whole line can be a comment; in a=b ; c the value is b ; c.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // The keys under a broken heading must not fall into the section before it.
            const std::size_t end = line.find(']');
            // A repeated heading goes on with the section it named before. In [ab] the bracket is
            // found at 3, so two characters are taken, and what follows the bracket is ignored.
            section = end == line.npos ? nullptr : &(*ini.sections_)[unescape(trim(line.substr(1, end - 1)))];
        } else if (const std::size_t equals = line.find('='); section && equals != line.npos) {
            (*section)[unescape(trim(line.substr(0, equals)))] = read_value(trim(line.substr(equals + 1)));
        }
    }
    return ini;
}

bool Ini::save(std::string_view file) const { return write_file(file, to_text()); }

std::string Ini::to_text() const {
    std::string out;
    for (const auto& [name, section] : *sections_) {
        // A section without keys is still written, as a bare heading, and so is there again after
        // loading.
        out += '[';
        append_name(out, name);
        out += "]\n";
        for (const auto& [key, value] : section) {
            append_name(out, key);
            out += '=';
            append_value(out, value);
            out += '\n';
        }
    }
    return out;
}

bool Ini::has(std::string_view section) const { return sections_->find(section) != nullptr; }

bool Ini::has(std::string_view section, std::string_view key) const {
    return sections_->value(section, key) != nullptr;
}

// The names are copies, so sections may be erased while the caller goes through the list.
std::vector<std::string> Ini::sections() const {
    std::vector<std::string> names;
    for (const auto& entry : *sections_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> Ini::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = sections_->find(section)) {
        for (const auto& entry : *found) names.push_back(entry.name);
    }
    return names;
}

double Ini::number(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = sections_->value(section, key);
    // A value that is not a number gives the fallback, just as a missing one does.
    return value ? parse_number(*value).value_or(fallback) : fallback;
}

int Ini::integer(std::string_view section, std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a double outside the range of int:
    // 3000000000 gives 2147483647. A fraction is cut towards zero, so -2.9 gives -2.
    return static_cast<int>(std::clamp<double>(number(section, key, fallback), Limits::min(), Limits::max()));
}

std::string Ini::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = sections_->value(section, key);
    return value ? *value : std::string(fallback);
}

// A missing section or key is added at the end, while a known key keeps its place.
void Ini::set(std::string_view section, std::string_view key, double value) {
    (*sections_)[section][key] = number_text(value);
}

void Ini::set(std::string_view section, std::string_view key, std::string_view value) {
    (*sections_)[section][key] = value;
}

void Ini::erase(std::string_view section) { sections_->erase(section); }

void Ini::erase(std::string_view section, std::string_view key) {
    // The section stays even when its last key goes, so has() still finds it.
    if (Section* found = sections_->find(section)) found->erase(key);
}

}  // namespace vorlani
