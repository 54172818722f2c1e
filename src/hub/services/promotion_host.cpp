#include "hub/services/promotion_host.h"

namespace vantorels::hub {

std::unique_ptr<platform::Web::Transfer> fetchFromPromotionHost(const HubContext& hub, std::string_view path,
                                                                std::size_t mostBytes,
                                                                std::function<void(const std::string&)> received,
                                                                std::optional<stage::Millis> askedAt) {
    const std::string query = '?' + std::to_string(askedAt.value_or(hub.stage.now()).count());
    return hub.services.web.get({
        .url = hub.services.settings.promotionServer + std::string(path) + query,
        .mostBytes = mostBytes,
        .done =
            [received = std::move(received)](const std::optional<std::string>& body) {
                if (body) received(*body);
            },
    });
}

}  // namespace vantorels::hub
