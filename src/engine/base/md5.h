#pragma once

#include <string>
#include <string_view>

/// The digest as 32 lower-case hexadecimal digits. Good for naming things, not for guarding them.
std::string Md5Hex(std::string_view bytes);
