// Requests to the promotion host. Nothing waits for them, and one that fails is simply never answered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hub/hub_context.h"

namespace vantorels::hub {

[[nodiscard]] std::unique_ptr<platform::Web::Transfer> fetchFromPromotionHost(
    const HubContext& hub, std::string_view path, std::size_t mostBytes,
    std::function<void(const std::string& body)> received);

}  // namespace vantorels::hub
