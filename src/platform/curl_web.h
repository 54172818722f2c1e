// Web requests made with libcurl.
#pragma once

#include <memory>

#include "platform/web.h"

namespace vantorels::platform {

std::unique_ptr<Web> makeCurlWeb();

}  // namespace vantorels::platform
