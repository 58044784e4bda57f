#include "online/secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

#include "base/bytes.h"

namespace plinth::online {
namespace {

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("There is no source of random numbers.");
}

std::string ToHex(ByteView bytes) {
    std::string hex(2 * bytes.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    StartSodium();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string Digest(std::string_view secret) {
    StartSodium();
    std::array<std::uint8_t, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), AsBytes(secret).data(), secret.size(), nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password.");
    }
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace plinth::online
