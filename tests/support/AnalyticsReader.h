#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/json/JsonValue.h"

namespace Testing {

using Lines = std::vector<std::string>;

/// Follows a data folder's `analytics.jsonl`. An event reads "name key=value key=value", a property "name:value".
class AnalyticsReader {
public:
    explicit AnalyticsReader(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl") {}

    /// The entries that start with any of the prefixes, or all of them, since the last `Take`.
    Lines Take(std::initializer_list<std::string_view> prefixes = {""}) {
        const std::string text = Engine::Files::Read(_file).value_or("");
        std::istringstream unread(text.substr(std::exchange(_taken, text.size())));
        Lines entries;
        for (std::string line; std::getline(unread, line);) {
            const std::string entry = Describe(Engine::JsonValue::Parse(line));
            if (std::ranges::any_of(prefixes, [&](auto prefix) { return entry.starts_with(prefix); })) {
                entries.push_back(entry);
            }
        }
        return entries;
    }

private:
    static std::string Describe(const Engine::JsonValue& entry) {
        if (const auto* name = entry.Find("property")) return name->AsString() + ':' + entry.At("value").AsString();
        std::string text = entry.At("event").AsString();
        for (const auto& [name, value] : entry.At("params").Members()) {
            text += ' ' + name + '=' + (value.IsString() ? value.AsString() : value.Text());
        }
        return text;
    }

    std::filesystem::path _file;
    std::size_t _taken = 0;
};

}  // namespace Testing
