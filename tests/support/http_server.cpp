#include "support/http_server.h"

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantorels::test {
namespace {

// Empty if the client hangs up first.
std::string readTarget(int connection) {
    std::string head;
    for (char next; !head.ends_with("\r\n\r\n"); head += next) {
        if (recv(connection, &next, 1, 0) != 1) return {};
    }
    const auto start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

std::string pathOf(const std::string& target) {
    std::string path = target.substr(0, target.find('?'));
    for (auto at = path.find('%'); at != path.npos; at = path.find('%', at + 1))
        path.replace(at, 3, 1, static_cast<char>(std::stoi(path.substr(at + 1, 2), nullptr, 16)));
    return path;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return;
        bytes.remove_prefix(sent);
    }
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(local.sin_port);
    acceptor_ = std::thread(&HttpServer::acceptConnections, this);
}

HttpServer::~HttpServer() {
    release();
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

std::string HttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpServer::serve(const std::string& path, std::string body) {
    set(path, {.body = std::move(body)});
}

void HttpServer::fail(const std::string& path, int status) {
    set(path, {.status = status, .body = "no"});
}

void HttpServer::redirect(const std::string& path, const std::string& to) {
    set(path, {.status = 302, .headers = "Location: " + to + "\r\n"});
}

void HttpServer::cutHalfWay(const std::string& path, std::string body) {
    set(path, {.body = std::move(body), .manner = Manner::Cut});
}

void HttpServer::stall(const std::string& path, std::string body) {
    set(path, {.body = std::move(body), .manner = Manner::Stalled});
    const std::lock_guard lock(mutex_);
    released_ = false;
}

void HttpServer::release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    releasedChanged_.notify_all();
}

std::vector<std::string> HttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::set(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

HttpServer::Reply HttpServer::replyTo(const std::string& target) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    const auto found = replies_.find(pathOf(target));
    return found == replies_.end() ? Reply{.status = 404, .body = "no"} : found->second;
}

void HttpServer::acceptConnections() {
    std::map<int, std::thread> connections;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;)
        connections[connection] = std::thread(&HttpServer::answer, this, connection);
    for (auto& [connection, thread] : connections) {
        shutdown(connection, SHUT_RDWR);  // its client may have stopped polling
        thread.join();
        close(connection);
    }
}

void HttpServer::answer(int connection) {
    const std::string target = readTarget(connection);
    if (target.empty()) return;
    const Reply reply = replyTo(target);
    const std::string_view body = reply.body;
    sendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n" + reply.headers +
                            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    sendAll(connection, body.substr(0, body.size() / 2));
    if (reply.manner == Manner::Stalled) {
        std::unique_lock lock(mutex_);
        releasedChanged_.wait(lock, [this] { return released_; });
    }
    if (reply.manner != Manner::Cut) sendAll(connection, body.substr(body.size() / 2));
    shutdown(connection, SHUT_WR);
}

}  // namespace vantorels::test
