#pragma once

#include <string>
#include <string_view>

/// Text rules that follow the desktop's culture. Any thread may ask.
namespace Zorbe::CultureText {

/// Lowers every letter that has a lower case, in all of Unicode, by the case rules of the desktop's culture. Bytes that
/// are not UTF-8 stay as they are.
std::string ToLower(std::string_view text);

}  // namespace Zorbe::CultureText
