// Ed25519 signatures, by which the game knows that a movie comes from its own packer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorels::movie {

inline constexpr std::size_t signatureSize = 64;

class PublicKey {
public:
    static std::optional<PublicKey> fromHex(std::string_view hex);
    std::string hex() const;

    bool verifies(std::string_view message, std::string_view signature) const;

private:
    friend class SecretKey;
    PublicKey() = default;

    std::array<unsigned char, 32> bytes_{};
};

class SecretKey {
public:
    static SecretKey generate();
    static std::optional<SecretKey> fromHex(std::string_view hex);
    std::string hex() const;

    PublicKey publicKey() const;
    std::string sign(std::string_view message) const;  // signatureSize bytes

private:
    SecretKey() = default;

    std::array<unsigned char, 32> seed_{};
};

}  // namespace vantorels::movie
