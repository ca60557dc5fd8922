#pragma once

#include <string>
#include <string_view>

namespace server {

/// SHA-256, in hexadecimal. Keys and platform account ids are kept only in this form.
std::string Hash(std::string_view secret);

/// The address of an installation's push connection. It doesn't lead back to the key.
std::string PushToken(std::string_view keyHash);

/// Nine random capitals and digits, with none that looks like another.
std::string RandomId();

}  // namespace server
