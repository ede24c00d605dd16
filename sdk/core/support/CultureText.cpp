#include "sdk/core/support/CultureText.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include <langinfo.h>
#include <locale.h>

#include "engine/base/Text.h"

namespace Zorbe::CultureText {
namespace {

/// The desktop's culture is that of the user's character types (LC_ALL, else LC_CTYPE, else LANG) when it is a
/// UTF-8 one. Otherwise, as under "C", it is C.UTF-8, whose tables still know the case of every Unicode letter.
locale_t DesktopCulture() {
    if (const locale_t user = newlocale(LC_CTYPE_MASK, "", locale_t{})) {
        if (std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0) return user;
        freelocale(user);
    }
    return newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
}

/// Makes the culture the calling thread's for a while, for the functions that take no locale.
class ThreadCulture {
public:
    explicit ThreadCulture(locale_t culture) : _culture(culture), _previous(uselocale(culture)) {}
    ~ThreadCulture() {
        uselocale(_previous);
        freelocale(_culture);
    }
    ThreadCulture(const ThreadCulture&) = delete;
    ThreadCulture& operator=(const ThreadCulture&) = delete;

private:
    locale_t _culture;
    locale_t _previous;
};

}  // namespace

std::string ToLower(std::string_view text) {
    const locale_t culture = DesktopCulture();
    // Only a machine without any UTF-8 locale lands here.
    if (!culture) return Engine::ToLower(text);
    const ThreadCulture inCulture(culture);

    std::string lower;
    lower.reserve(text.size());
    std::mbstate_t reading{};
    std::mbstate_t writing{};
    while (!text.empty()) {
        wchar_t letter = 0;
        std::size_t length = std::mbrtowc(&letter, text.data(), text.size(), &reading);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
            lower += text.front();
            text.remove_prefix(1);
            reading = {};
            continue;
        }
        // A zero byte reads as length 0.
        length = std::max<std::size_t>(length, 1);
        char bytes[MB_LEN_MAX];
        const std::size_t written = std::wcrtomb(bytes, static_cast<wchar_t>(std::towlower(letter)), &writing);
        lower.append(bytes, written);
        text.remove_prefix(length);
    }
    return lower;
}

}  // namespace Zorbe::CultureText
