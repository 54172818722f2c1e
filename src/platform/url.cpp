#include "platform/url.h"

#include <cctype>

namespace vantorels::platform {

std::string percentEncoded(std::string_view text, std::string_view kept) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (unreserved.find(letter) != unreserved.npos || kept.find(letter) != kept.npos) {
            encoded += letter;
        } else {
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return encoded;
}

bool isWebAddress(std::string_view address) {
    std::string start(address.substr(0, 8));
    for (char& letter : start) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return start.starts_with("http://") || start == "https://";
}

}  // namespace vantorels::platform
