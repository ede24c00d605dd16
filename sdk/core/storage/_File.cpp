#include "sdk/core/storage/_File.h"

#include <iconv.h>

#include "engine/scene/Application.h"

namespace Zorbe {
namespace {

using namespace std::string_view_literals;

std::optional<std::string> ConvertToUtf8(std::string bytes, const char* encoding) {
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;

    std::string text(bytes.size() * 2, '\0');
    char* in = bytes.data();
    char* out = text.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = text.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (inLeft > 0) return std::nullopt;
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace

const std::filesystem::path& _File::PersistentDataPath() {
    return App().DataFolder();
}

std::optional<std::string> _File::Load() const {
    // The longer marks come first, because the mark of UTF-32LE begins with that of UTF-16LE.
    constexpr std::pair<std::string_view, const char*> kMarks[] = {{"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                   {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                   {"\xEF\xBB\xBF"sv, "UTF-8"},
                                                                   {"\xFF\xFE"sv, "UTF-16LE"},
                                                                   {"\xFE\xFF"sv, "UTF-16BE"}};
    std::optional<std::string> bytes = Files::Read(Path());
    for (const auto& [mark, encoding] : kMarks) {
        if (bytes && bytes->starts_with(mark)) return ConvertToUtf8(bytes->substr(mark.size()), encoding);
    }
    return bytes;
}

std::filesystem::path _File::Path() const {
    const std::filesystem::path name = _fileName.ends_with(".txt") ? _fileName : _fileName + ".txt";
    std::filesystem::path path = PersistentDataPath() / "data" / name.relative_path();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return path;
}

}  // namespace Zorbe
