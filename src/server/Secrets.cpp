/*
 * Derives fixed-length digests from secrets and draws random ids.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <random>

namespace server {

std::string Hash(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  // Two digits for each byte, so 10 gives "0a" and the result has 64 characters whatever the
  // input.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string PushToken(std::string_view keyHash) { return Hash(fmt::format("push {}", keyHash)); }

std::string RandomId() {
  constexpr std::string_view kAlphabet = "ACDEFGHJKMNPQRTUVWXY34679";
  constexpr size_t kLength = 9;
  static thread_local std::random_device chance("/dev/urandom");
  // Both bounds are included, hence the last index rather than the size.
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string id(kLength, ' ');
  for (char& c : id) c = kAlphabet[pick(chance)];
  return id;
}

}  // namespace server
