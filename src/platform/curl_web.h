// Web requests made with libcurl.
#pragma once

#include <chrono>
#include <memory>

#include "platform/web.h"

namespace vantorels::platform {

// A request fails once nothing has arrived for as long as `patience`.
std::unique_ptr<Web> makeCurlWeb(std::chrono::seconds patience = std::chrono::seconds(120));

}  // namespace vantorels::platform
