// The platform's services for one test: a fake device and audio; real storage, package and web requests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/curl_web.h"
#include "platform/services.h"
#include "support/fake_device.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace vantorels::test {

struct TestServices {
    // With an empty package and an empty asset folder, which the test fills.
    TestServices();
    // With that package, such as Package::besideProgram(), and the asset folder that the build writes.
    explicit TestServices(platform::Package built);

    // The movie as a file that the empty package trusts.
    std::string signedMovie(const movie::Movie& movie) const;
    // Puts the movie into the empty package, under its name.
    void addToPackage(const movie::Movie& movie) const;
    // Puts a file into the empty asset folder; `path` starts with a slash.
    void addToAssets(const std::string& path, std::string_view bytes) const;

    TempFolder folder;
    movie::SecretKey key = movie::SecretKey::generate();
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<platform::Web> web = platform::makeCurlWeb();
    storage::SaveFolder saves{folder.path() / "storage"};
    platform::Settings settings;
    platform::Package package;
    platform::Services services{
        .device = device, .audio = audio, .web = *web, .saves = saves, .settings = settings, .package = package};
};

// Polls, in real time, until the condition holds; false if it still doesn't after ten seconds.
bool pollUntil(platform::Web& web, const std::function<bool()>& condition);
bool pollUntilIdle(platform::Web& web);

}  // namespace vantorels::test
