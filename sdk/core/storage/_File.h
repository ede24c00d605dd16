#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "sdk/core/storage/JsonUtil.h"
#include "sdk/core/support/Quietly.h"

namespace Zorbe {

/// A text file of the library, kept below `PersistentDataPath() / "data"`. A failed write is logged, never thrown.
class _File {
public:
    /// The name may have folders; ".txt" is added unless it ends so. Nothing is touched on the disk.
    explicit _File(std::string fileName) : _fileName(std::move(fileName)) {}

    static const std::filesystem::path& PersistentDataPath();

    /// Replaces the content by a text, or by the JSON of any other value. A failure leaves the old content. An optional
    /// text, such as `Load` gives, counts as a text, and as an empty one when there is none.
    void Save(const auto& content) const {
        if (const auto text = TextOf(content)) Files::Replace(Path(), *text);
    }
    /// Adds a text, or the JSON of any other value, with nothing in between.
    void Append(const auto& content) const {
        if (const auto text = TextOf(content)) Files::Append(Path(), *text);
    }

    /// The text as UTF-8, converted if a byte-order mark says that it is not; nothing on any error.
    std::optional<std::string> Load() const;
    /// The value that the text is the JSON of; nothing on any error.
    template <class T>
    std::optional<T> Load() const {
        std::optional<T> value;
        if (const auto text = Load()) Quietly([&] { value = JsonUtil::FromJson<std::optional<T>>(*text); });
        return value;
    }

    /// A missing file is no error; any other throws `std::filesystem::filesystem_error`.
    void Delete() const { std::filesystem::remove(Path()); }

    /// Where the file belongs. Its folder is created if that is possible.
    std::filesystem::path Path() const;

private:
    template <class T>
    std::optional<std::string> TextOf(const T& content) const {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(content);
        } else if constexpr (std::same_as<T, std::optional<std::string>> || std::same_as<T, std::nullopt_t>) {
            return std::optional<std::string>(content).value_or("");
        } else {
            try {
                return JsonUtil::ToJson(content);
            } catch (const std::exception& error) {
                Log::Error("Cannot write {}: {}", _fileName, error.what());
                return std::nullopt;
            }
        }
    }

    std::string _fileName;
};

}  // namespace Zorbe
