// Threads that share out independent jobs, and sleep in between.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorels::render {

class Workers {
public:
    using Job = std::function<void(std::size_t index)>;

    // Calls `job` once for each index below `count`, on this thread too, and returns when all calls have.
    void forEach(std::size_t count, const Job& job);

private:
    void start();
    void work(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable finished_;
    const Job* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t taken_ = 0;
    std::size_t done_ = 0;
    std::vector<std::jthread> threads_;  // last, so that they end before what they use
};

}  // namespace vantorels::render
