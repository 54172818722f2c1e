#include "platform/curl_web.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/url.h"

namespace vantorels::platform {
namespace {

constexpr long mostRedirects = 5;

// libcurl's multi handle. Every job shares it, so that a transfer may outlive the Web that started it.
class Session {
public:
    Session() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
        multi_ = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi() const { return multi_; }

private:
    CURLM* multi_ = nullptr;
};

// One request. libcurl's callbacks only gather; the caller hears of it afterwards, when it is free to start and
// abandon requests.
class Job {
public:
    Job(std::shared_ptr<Session> session, WebRequest request, std::chrono::seconds patience)
        : session_(std::move(session)), request_(std::move(request)) {
        if (!start(patience.count())) outcome_ = CURLE_FAILED_INIT;
    }
    ~Job() { close(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool open() const { return open_; }
    bool runsOn(const CURL* easy) const { return easy_ == easy; }
    void finish(CURLcode outcome) { outcome_ = outcome; }

    void report() {
        if (open_) reportProgress();
        if (!open_ || !outcome_) return;
        long status = 0;  // it stays 0 for a file
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        const bool succeeded = *outcome_ == CURLE_OK && status < 300;
        close();
        if (request_.done) request_.done(succeeded ? std::optional(std::move(body_)) : std::nullopt);
    }

    void close() {
        if (!std::exchange(open_, false)) return;
        curl_multi_remove_handle(session_->multi(), easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }

private:
    bool start(long patience) {
        // What has a meaning in an address stays, and so does what is encoded already.
        const std::string url = percentEncoded(request_.url, ":/?#[]@!$&'()*+,;=%");
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_, option, value) == CURLE_OK;
        };
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https,file") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, mostRedirects) && set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) &&  // abandoning a request must not wait for a slow name look-up
               set(CURLOPT_CONNECTTIMEOUT, patience) && set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
               set(CURLOPT_LOW_SPEED_TIME, patience) && set(CURLOPT_WRITEFUNCTION, &Job::receive) &&
               set(CURLOPT_WRITEDATA, this) && curl_multi_add_handle(session_->multi(), easy_) == CURLM_OK;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        if (count > job.request_.mostBytes - job.body_.size()) return CURL_WRITEFUNC_ERROR;
        job.body_.append(bytes, count);
        return count;
    }

    void reportProgress() {
        if (!request_.progress || body_.size() == reported_) return;
        curl_off_t total = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        reported_ = body_.size();
        if (total > 0) request_.progress(reported_, total);
    }

    std::shared_ptr<Session> session_;
    WebRequest request_;
    CURL* easy_ = curl_easy_init();
    std::string body_;
    std::size_t reported_ = 0;
    std::optional<CURLcode> outcome_;
    bool open_ = true;
};

class CurlTransfer final : public Web::Transfer {
public:
    explicit CurlTransfer(std::shared_ptr<Job> job) : job_(std::move(job)) {}
    ~CurlTransfer() override { job_->close(); }

private:
    std::shared_ptr<Job> job_;
};

class CurlWeb final : public Web {
public:
    explicit CurlWeb(std::chrono::seconds patience) : patience_(patience) {}

    std::unique_ptr<Transfer> get(WebRequest request) override {
        jobs_.push_back(std::make_shared<Job>(session_, std::move(request), patience_));
        return std::make_unique<CurlTransfer>(jobs_.back());
    }

    void poll() override {
        if (jobs_.empty()) return;
        int count = 0;
        curl_multi_perform(session_->multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &count)) {
            for (const auto& job : jobs_) {
                if (job->runsOn(message->easy_handle)) job->finish(message->data.result);
            }
        }
        // A copy, because the callbacks may add jobs.
        for (const auto& job : std::vector(jobs_)) job->report();
        std::erase_if(jobs_, [](const auto& job) { return !job->open(); });
    }

    bool busy() const override { return std::ranges::any_of(jobs_, &Job::open); }

private:
    std::chrono::seconds patience_;
    std::shared_ptr<Session> session_ = std::make_shared<Session>();
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace

std::unique_ptr<Web> makeCurlWeb(std::chrono::seconds patience) {
    return std::make_unique<CurlWeb>(patience);
}

}  // namespace vantorels::platform
