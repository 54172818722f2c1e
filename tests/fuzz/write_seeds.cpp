// Writes one sound input for each fuzzer to start from, below the current folder.

#include "movie/encoding.h"
#include "storage/amf.h"
#include "storage/files.h"
#include "support/sample_movie.h"

int main() {
    using namespace vantorels;
    using namespace vantorels::storage;
    const Object record{{"tcoin", 70'000}, {"languge", "greek"}, {"slots", Array{Value{}, true, 2.5, Object{}}}};
    const bool written =
        replaceFile("amf/seed", writeAmf(record)) && replaceFile("movie/seed", movie::encode(test::sampleMovie()));
    return written ? 0 : 1;
}
