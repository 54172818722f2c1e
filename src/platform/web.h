// Web requests that never block: the loop polls, and replies arrive as calls between frames.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantorels::platform {

struct WebRequest {
    std::string url;  // http, https or file; blanks are encoded for the caller
    std::size_t mostBytes = 4 << 20;
    std::function<void(std::size_t loaded, std::size_t total)> progress;  // only while the total is known
    // Once: the body, or nothing after an error status, a cut or dead connection, or too long a reply.
    std::function<void(std::optional<std::string> body)> done;
};

class Web {
public:
    // Destroying it abandons the request; that is allowed inside the request's own callbacks.
    class Transfer {
    public:
        virtual ~Transfer() = default;
    };

    virtual ~Web() = default;

    // No callback is made from inside this call.
    [[nodiscard]] virtual std::unique_ptr<Transfer> get(WebRequest request) = 0;
    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

}  // namespace vantorels::platform
