/*
 * Parses text into a tree of elements by recursive descent. The reader keeps the unread rest of
 * the text and its line number, and both move only in take. Names, values and text are copied into
 * the elements, so the tree does not need the text it came from. Text that does not fit throws a
 * SourceError with a line number.
 */
#include "bake/art/xml.h"

#include <algorithm>

namespace vorlani::bake {
namespace {

class XmlReader {
public:
    XmlReader(std::string_view text, const Path& file, int line) : rest_(text), file_(file), line_(line) {}

    Element root() {
        text();
        Element result = element();
        text();
        if (!rest_.empty()) fail(fmt::format("something follows </{}>", result.name));
        return result;
    }

private:
    Element element() {
        expect("<");
        Element result{.name = name(), .line = line_};
        // These calls also skip the blanks before an attribute, which name() does not do itself.
        while (!accept(">")) {
            if (accept("/>")) return result;
            const std::string key = name();
            expect("=");
            // A value ends at the kind of quote that opened it, so one in double quotes may hold
            // an apostrophe.
            const std::string_view quote = accept("'") ? "'" : (expect("\""), "\"");
            result.attributes[key] = until(quote);
        }
        for (result.text = text(); !accept("</"); result.text += text()) {
            // Gives the line of the opening tag, because the end of the text says little about
            // which element is open.
            if (rest_.empty()) throw SourceError(file_, result.line, fmt::format("<{}> is never closed", result.name));
            result.children.push_back(element());
        }
        expect(result.name);
        // The name above is matched only by its start: a closing tag "ab" passes there for "a",
        // and fails here at the b.
        expect(">");
        return result;
    }

    /// Everything up to the next tag, without comments.
    std::string text() {
        std::string result;
        while (true) {
            result += take(rest_.find('<'));
            if (accept("<!--")) {
                until("-->");
            } else if (accept("<?")) {
                until("?>");
            } else {
                return result;
            }
        }
    }

    std::string name() {
        const std::string_view result = take(rest_.find_first_of(" \t\r\n=/<>\"'"));
        if (result.empty()) fail(fmt::format("expected a name at '{:.16}'", rest_));
        return std::string(result);
    }

    std::string_view until(std::string_view end) {
        const size_t length = rest_.find(end);
        if (length == rest_.npos) fail(fmt::format("the closing {} is missing", end));
        return take(length + end.size()).substr(0, length);
    }

    // Skips blanks first, even when the token then does not follow.
    bool accept(std::string_view token) {
        take(rest_.find_first_not_of(" \t\r\n"));
        if (!rest_.starts_with(token)) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("expected {} at '{:.16}'", token, rest_));
    }

    std::string_view take(size_t length) {
        // A length of npos takes all that is left, so callers can pass on the result of a search
        // as it is.
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        line_ += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(file_, line_, message); }

    std::string_view rest_;
    const Path& file_;
    int line_;
};

}  // namespace

std::string Element::attribute(const std::string& key, const std::string& otherwise) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? otherwise : found->second;
}

Element parse_xml(std::string_view text, const Path& file, int first_line) {
    return XmlReader(text, file, first_line).root();
}

}  // namespace vorlani::bake
