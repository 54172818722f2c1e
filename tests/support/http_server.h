// A real HTTP server on the loopback interface, which can misbehave on request.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantorels::test {

// Paths start with a slash and are given unencoded, without a query. A later call for a path replaces the earlier
// one; every other path gets a 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::string address() const;  // with no slash at the end

    void serve(const std::string& path, std::string body);
    void fail(const std::string& path, int status = 404);
    void redirect(const std::string& path, const std::string& to);
    // Announces the whole body, sends half of it and hangs up.
    void cutHalfWay(const std::string& path, std::string body);
    // Sends half of the body, and the rest after `release`.
    void stall(const std::string& path, std::string body);
    void release();

    // What has been asked for so far, as it was sent: encoded, with its query.
    std::vector<std::string> requests() const;

private:
    enum class Manner { Whole, Cut, Stalled };
    struct Reply {
        int status = 200;
        std::string headers;
        std::string body;
        Manner manner = Manner::Whole;
    };

    void set(const std::string& path, Reply reply);
    Reply replyTo(const std::string& target);
    void acceptConnections();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable releasedChanged_;
    bool released_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread acceptor_;
};

}  // namespace vantorels::test
