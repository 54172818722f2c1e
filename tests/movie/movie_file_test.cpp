#include "movie/movie_file.h"

#include <gtest/gtest.h>

#include "movie/byte_stream.h"
#include "support/sample_movie.h"

namespace vantorels::movie {
namespace {

struct MovieFile : testing::Test {
    const SecretKey key = SecretKey::generate();
    const Movie sample = test::sampleMovie();
    const std::string file = writeMovie(sample, key);

    MoviePtr read(std::string_view bytes) const { return readMovie(bytes, "zik4", key.publicKey()); }
};

auto fields(const Text& text) {
    return std::tie(text.text, text.box, text.style, text.locale);
}

void expectSame(const Shape& a, const Shape& b);
void expectSame(const Timeline& a, const Timeline& b);

void expectSame(const Text& a, const Text& b) {
    EXPECT_EQ(fields(a), fields(b));
}

void expectSame(const Fill& a, const Fill& b) {
    EXPECT_EQ(std::tie(a.path, a.paint, a.evenOdd), std::tie(b.path, b.paint, b.evenOdd));
}

void expectSame(const Stroke& a, const Stroke& b) {
    EXPECT_EQ(std::tie(a.path, a.paint, a.width), std::tie(b.path, b.paint, b.width));
}

void expectSame(const Group& a, const Group& b) {
    EXPECT_EQ(std::tie(a.matrix, a.alpha, a.clip, a.intangible), std::tie(b.matrix, b.alpha, b.clip, b.intangible));
    expectSame(*a.shape, *b.shape);
}

void expectSame(const Label& a, const Label& b) {
    EXPECT_EQ(std::tie(a.name, a.frame), std::tie(b.name, b.frame));
}

void expectSame(const Key& a, const Key& b) {
    EXPECT_EQ(std::tie(a.frame, a.pose, a.ease), std::tie(b.frame, b.pose, b.ease));
}

void expectSame(const Mark& a, const Mark& b) {
    std::visit([&]<typename Kind>(const Kind& kind) { expectSame(kind, std::get<Kind>(b)); }, a);
}

void expectSame(const Placement& a, const Placement& b);

template <typename Item>
void expectSame(const std::vector<Item>& a, const std::vector<Item>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) expectSame(a[i], b[i]);
}

void expectSame(const Shape& a, const Shape& b) {
    expectSame(a.marks(), b.marks());
}

void expectSame(const Placement& a, const Placement& b) {
    EXPECT_EQ(std::tie(a.name, a.firstFrame, a.lastFrame, a.startFrame, a.visible, a.takesInput, a.synced),
              std::tie(b.name, b.firstFrame, b.lastFrame, b.startFrame, b.visible, b.takesInput, b.synced));
    expectSame(a.keys, b.keys);
    std::visit([&]<typename Kind>(const Kind& kind) { expectSame(*kind, *std::get<Kind>(b.symbol)); }, a.symbol);
}

void expectSame(const Timeline& a, const Timeline& b) {
    EXPECT_EQ(std::tie(a.frameCount, a.autoplay, a.stops, a.window, a.innerScaleY, a.className),
              std::tie(b.frameCount, b.autoplay, b.stops, b.window, b.innerScaleY, b.className));
    expectSame(a.labels, b.labels);
    expectSame(a.children, b.children);
}

TEST_F(MovieFile, EveryFieldSurvives) {
    const MoviePtr movie = read(file);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->name, "zik4");
    expectSame(*movie->root, *sample.root);
    expectSame(*movie->library.at("Door"), *sample.library.at("Door"));
    EXPECT_EQ(*movie->sounds.at("creak"), *sample.sounds.at("creak"));
}

TEST_F(MovieFile, AnotherNameOrKeyIsRefused) {
    EXPECT_FALSE(readMovie(file, "zik5", key.publicKey()));
    EXPECT_FALSE(readMovie(file, "zik4", SecretKey::generate().publicKey()));
}

TEST_F(MovieFile, EveryChangedByteAndEveryTruncationIsRefused) {
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string changed = file;
        changed[at] ^= 1;
        EXPECT_FALSE(read(changed)) << at;
        EXPECT_FALSE(read(file.substr(0, at))) << at;
    }
    EXPECT_FALSE(read(file + '\0'));
}

TEST_F(MovieFile, EvenASignedFileMayNotLieAboutItsSize) {
    const std::size_t sizeAt = file.find("zik4") + 4;
    ByteReader in(std::string_view(file).substr(sizeAt, file.size() - sizeAt - signatureSize));
    const std::uint64_t size = in.natural();
    const auto claiming = [&](std::uint64_t claimed) {
        ByteWriter out;
        out.append(file.substr(0, sizeAt));
        out.natural(claimed);
        out.append(in.rest());
        return out.bytes() + key.sign(out.bytes());
    };
    ASSERT_TRUE(read(claiming(size)));
    for (const std::uint64_t claimed : {0ul, size - 1, size + 1, 1ul << 50}) EXPECT_FALSE(read(claiming(claimed)));
}

TEST_F(MovieFile, AnEarlierFileIsKeptOnlyIfItIsStillRight) {
    Movie silent = sample;
    silent.sounds.clear();
    EXPECT_EQ(writeMovie(sample, key, writeMovie(silent, key)), file);
    EXPECT_EQ(writeMovie(sample, key, writeMovie(sample, SecretKey::generate())), file);
}

TEST_F(MovieFile, AKeySurvivesAsText) {
    EXPECT_TRUE(readMovie(file, "zik4", PublicKey::fromHex(key.publicKey().hex()).value()));
    EXPECT_EQ(writeMovie(sample, SecretKey::fromHex(key.hex() + '\n').value()), file);
    for (const std::string& text : {std::string(), key.hex().substr(2), key.hex() + "00", "x" + key.hex().substr(1)})
        EXPECT_FALSE(SecretKey::fromHex(text)) << text;
}

}  // namespace
}  // namespace vantorels::movie
