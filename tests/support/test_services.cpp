#include "support/test_services.h"

#include <chrono>
#include <thread>

#include "movie/movie_file.h"

namespace vantorels::test {

TestServices::TestServices()
    : settings{.assetServer = platform::fileAddress(folder.path() / "assets")},
      package(folder.path() / "package",
              {.id = "org.example.vantorels", .version = "1.0", .publicKey = key.publicKey()}) {}

TestServices::TestServices(platform::Package built) : package(std::move(built)) {}

std::string TestServices::signedMovie(const movie::Movie& movie) const {
    return movie::writeMovie(movie, key);
}

void TestServices::addToPackage(const movie::Movie& movie) const {
    folder.write("package/" + movie.name, signedMovie(movie));
}

void TestServices::addToAssets(const std::string& path, std::string_view bytes) const {
    folder.write("assets" + path, bytes);
}

bool pollUntil(platform::Web& web, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (web.poll(); !condition(); web.poll()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool pollUntilIdle(platform::Web& web) {
    return pollUntil(web, [&web] { return !web.busy(); });
}

}  // namespace vantorels::test
