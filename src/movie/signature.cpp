#include "movie/signature.h"

#include <span>
#include <stdexcept>

#include <sodium.h>

namespace vantorels::movie {
namespace {

static_assert(signatureSize == crypto_sign_BYTES);

using ExpandedKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;

// It may be called any number of times, from any thread.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

bool parseHex(std::string_view hex, std::span<unsigned char> into) {
    std::size_t length = 0;
    return !hex.empty() &&
           sodium_hex2bin(into.data(), into.size(), hex.data(), hex.size(), " \r\n", &length, nullptr) == 0 &&
           length == into.size();
}

}  // namespace

std::optional<PublicKey> PublicKey::fromHex(std::string_view hex) {
    PublicKey key;
    return parseHex(hex, key.bytes_) ? std::optional(key) : std::nullopt;
}

std::string PublicKey::hex() const {
    return toHex(bytes_);
}

bool PublicKey::verifies(std::string_view message, std::string_view signature) const {
    startSodium();
    return signature.size() == signatureSize &&
           crypto_sign_verify_detached(raw(signature), raw(message), message.size(), bytes_.data()) == 0;
}

SecretKey SecretKey::generate() {
    startSodium();
    SecretKey key;
    randombytes_buf(key.seed_.data(), key.seed_.size());
    return key;
}

std::optional<SecretKey> SecretKey::fromHex(std::string_view hex) {
    SecretKey key;
    return parseHex(hex, key.seed_) ? std::optional(key) : std::nullopt;
}

std::string SecretKey::hex() const {
    return toHex(seed_);
}

PublicKey SecretKey::publicKey() const {
    startSodium();
    PublicKey key;
    ExpandedKey expanded;
    crypto_sign_seed_keypair(key.bytes_.data(), expanded.data(), seed_.data());
    return key;
}

std::string SecretKey::sign(std::string_view message) const {
    startSodium();
    PublicKey unused;
    ExpandedKey expanded;
    crypto_sign_seed_keypair(unused.bytes_.data(), expanded.data(), seed_.data());
    std::array<unsigned char, signatureSize> signature;
    crypto_sign_detached(signature.data(), nullptr, raw(message), message.size(), expanded.data());
    return {signature.begin(), signature.end()};
}

}  // namespace vantorels::movie
