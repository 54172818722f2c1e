#include "movie/movie_file.h"

#include <optional>

#include <zlib.h>

#include "movie/encoding.h"

namespace vantorels::movie {
namespace {

constexpr std::string_view formatTag = "Vantorels movie 1\n";
constexpr std::size_t mostContentBytes = 16 << 20;
constexpr int compressionLevel = 4;  // higher levels take several times as long to save a few per cent

std::string deflated(std::string_view content) {
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(content.data()), content.size(), compressionLevel);
    require(status == Z_OK, "it cannot be compressed");
    packed.resize(size);
    return packed;
}

std::string inflated(std::string_view packed, uLongf size) {
    require(size <= mostContentBytes, "it is too large");
    std::string content(size, '\0');
    const int status = uncompress(reinterpret_cast<Bytef*>(content.data()), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    require(status == Z_OK && size == content.size(), "it cannot be decompressed");
    return content;
}

// Nothing of the file is looked at until its signature has been found good.
std::optional<std::string> verifiedContent(std::string_view file, std::string_view name, const PublicKey& key) try {
    if (file.size() < signatureSize || file.size() > mostMovieBytes) return std::nullopt;
    const auto message = file.substr(0, file.size() - signatureSize);
    if (!key.verifies(message, file.substr(message.size())) || !message.starts_with(formatTag)) return std::nullopt;
    ByteReader in(message.substr(formatTag.size()));
    if (in.text() != name) return std::nullopt;
    const std::uint64_t size = in.natural();
    return inflated(in.rest(), size);
} catch (const UnsoundMovie&) {
    return std::nullopt;
}

}  // namespace

std::string writeMovie(const Movie& movie, const SecretKey& key, std::string_view earlier) {
    const std::string content = encode(movie);
    if (verifiedContent(earlier, movie.name, key.publicKey()) == content) return std::string(earlier);

    require(content.size() <= mostContentBytes, "it is too large");
    decode(content);  // its author hears of a fault now, and not the player later
    ByteWriter out;
    out.append(formatTag);
    out.text(movie.name);
    out.natural(content.size());
    out.append(deflated(content));
    out.append(key.sign(out.bytes()));
    require(out.bytes().size() <= mostMovieBytes, "it is too large");
    return out.bytes();
}

MoviePtr readMovie(std::string_view bytes, std::string_view expectedName, const PublicKey& key) try {
    const auto content = verifiedContent(bytes, expectedName, key);
    if (!content) return nullptr;
    auto movie = std::make_shared<Movie>(decode(*content));
    movie->name = expectedName;
    return movie;
} catch (const UnsoundMovie&) {
    return nullptr;
}

}  // namespace vantorels::movie
