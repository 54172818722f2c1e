// A device whose clock and luck the test decides, and which notes what it is asked to do.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/services.h"

namespace vantorels::test {

struct FakeDevice final : platform::Device {
    std::int64_t now = 1'700'000'000'000;
    std::deque<double> randoms;  // handed out first; a fixed sequence follows
    std::vector<std::string> opened;
    bool hasQuit = false;

    std::int64_t epochMillis() const override { return now; }
    void openOutside(const std::string& url) override { opened.push_back(url); }
    void quit() override { hasQuit = true; }

    double random() override {
        if (randoms.empty()) return std::uniform_real_distribution<>()(engine_);
        const double next = randoms.front();
        randoms.pop_front();
        return next;
    }

private:
    std::mt19937 engine_;
};

}  // namespace vantorels::test
