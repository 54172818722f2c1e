#include "render/workers.h"

#include <algorithm>

namespace vantorels::render {

void Workers::forEach(std::size_t count, const Job& job) {
    if (count > 1 && threads_.empty()) start();
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    taken_ = done_ = 0;
    for (std::size_t i = 1; i < std::min(count, threads_.size() + 1); ++i) posted_.notify_one();
    work(lock);
    finished_.wait(lock, [this] { return done_ == count_; });
}

void Workers::start() {
    constexpr unsigned mostThreads = 8;
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), mostThreads); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            while (posted_.wait(lock, stop, [this] { return taken_ < count_; })) work(lock);
        });
    }
}

void Workers::work(std::unique_lock<std::mutex>& lock) {
    while (taken_ < count_) {
        const std::size_t index = taken_++;
        lock.unlock();
        (*job_)(index);
        lock.lock();
        if (++done_ == count_) finished_.notify_one();
    }
}

}  // namespace vantorels::render
