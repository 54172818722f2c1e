// Requests to the promotion host. Nothing waits for them, and one that fails is simply never answered.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hub/hub_context.h"

namespace vantorels::hub {

// The path is followed by a query of the milliseconds since the app started, at `askedAt` or else now, so that no
// cache on the way answers in the host's place.
[[nodiscard]] std::unique_ptr<platform::Web::Transfer> fetchFromPromotionHost(
    const HubContext& hub, std::string_view path, std::size_t mostBytes,
    std::function<void(const std::string& body)> received, std::optional<stage::Millis> askedAt = {});

}  // namespace vantorels::hub
