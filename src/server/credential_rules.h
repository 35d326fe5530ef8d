#pragma once

// What a new account must look like, the same rules the game checks before it sends a request: a user name
// of 3 to 24 ASCII letters, digits, "_" or "-", and a password of 10 to 128 UTF-16 units. Names are unique
// ignoring letter case; being ASCII, they compare as SQLite's NOCASE does.

#include <string_view>

namespace Velmo::Server {

bool IsValidUserName(std::string_view name);
bool IsValidNewPassword(std::string_view password);
// A password that could belong to an account; anything longer is refused before it is hashed.
bool IsPlausiblePassword(std::string_view password);

}  // namespace Velmo::Server
