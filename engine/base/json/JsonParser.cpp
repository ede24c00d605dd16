/*
 * Parses JSON text into a tree of values in a single pass. `Parse` feeds Boost's streaming parser
 * one line at a time, and the parser calls back into `JsonParser`, which gathers split text in
 * `_parts` and hangs each value into the innermost open container through `Place`. The handler's
 * `line` has to be raised before a line goes in, since values copy it as they are placed. The
 * first error, or any text after the value, ends the parse with a `JsonError`.
 */
#include <limits>
#include <utility>

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/format.h>

#include "engine/base/json/JsonValue.h"

namespace Engine {

/// Builds a `JsonValue` from the events of Boost.JSON's parser, which dictates the lower-case names.
class JsonParser {
public:
    using Text = boost::json::string_view;
    using Error = boost::json::error_code;

    // Boost asks its handler for these limits and reports an error when one is passed; the largest
    // `size_t` in effect switches them off.
    static constexpr std::size_t max_object_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_array_size = max_object_size;
    static constexpr std::size_t max_key_size = max_object_size;
    static constexpr std::size_t max_string_size = max_object_size;

    JsonValue document;
    int line = 0;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_object_begin(Error&) { return Open(JsonValue::Object()); }
    bool on_array_begin(Error&) { return Open(JsonValue::Array()); }
    bool on_object_end(std::size_t, Error&) { return Close(); }
    bool on_array_end(std::size_t, Error&) { return Close(); }

    bool on_key_part(Text part, std::size_t, Error&) { return Collect(part); }
    bool on_string_part(Text part, std::size_t, Error&) { return Collect(part); }
    bool on_number_part(Text part, Error&) { return Collect(part); }
    bool on_key(Text part, std::size_t, Error&) {
        // The member starts with a null value, which `Place` overwrites when the event of the
        // value itself arrives.
        _open.back()->_members.push_back({Complete(part), {}});
        return true;
    }
    bool on_string(Text part, std::size_t, Error&) { return Add(Complete(part)); }
    // The converted number is dropped in favour of its text, so 1.50 is written back as 1.50.
    bool on_int64(std::int64_t, Text part, Error&) { return Add(JsonValue::Number(Complete(part))); }
    bool on_uint64(std::uint64_t, Text part, Error&) { return Add(JsonValue::Number(Complete(part))); }
    bool on_double(double, Text part, Error&) { return Add(JsonValue::Number(Complete(part))); }
    bool on_bool(bool value, Error&) { return Add(value); }
    bool on_null(Error&) { return Add({}); }

private:
    bool Collect(Text part) {
        _parts.append(part.data(), part.size());
        return true;
    }

    std::string Complete(Text lastPart) {
        Collect(lastPart);
        return std::exchange(_parts, {});
    }

    JsonValue& Place(JsonValue value) {
        value._line = line;
        if (_open.empty()) return document = std::move(value);
        JsonValue& parent = *_open.back();
        if (parent.IsArray()) return parent._items.emplace_back(std::move(value));
        return parent._members.back().value = std::move(value);
    }

    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        // The pointer stays valid while the container is open: its parent gets no further child
        // before this one is closed, so the parent's vector cannot reallocate.
        _open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    /// The containers that have begun and not ended, outermost first.
    std::vector<JsonValue*> _open;
    std::string _parts;
};

JsonValue JsonValue::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<JsonParser> parser(options);

    // The parser gets a line at a time, which is how each value learns where it stands.
    do {
        // For an empty text `size() - 1` wraps to the largest value and the + 1 wraps it back to
        // 0, giving an empty line. Without a newline the whole rest is taken.
        const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
        text.remove_prefix(line.size());
        const int lineNumber = ++parser.handler().line;

        boost::json::error_code error;
        std::size_t used = 0;
        // A finished parser is not called again; what follows is only searched for text that is
        // not blank. For "{} x" the error names column 4.
        if (!parser.done())
            used = parser.write_some(!text.empty(), line.empty() ? "" : line.data(), line.size(), error);
        if (!error) used = line.find_first_not_of(" \t\r\n", used);
        if (error || used != std::string_view::npos) {
            throw JsonError(fmt::format("line {}, column {}", lineNumber, used + 1),
                            error ? error.message() : "more text after the value");
        }
    } while (!text.empty());
    return std::move(parser.handler().document);
}

}  // namespace Engine
