#pragma once

#include <map>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/net/Http.h"
#include "sdk/Namespace.h"

namespace Zorbe {

enum class HttpMethod { GET, POST, PUT, PATCH, DELETE, HEAD, OPTIONS };
BOOST_DESCRIBE_ENUM(HttpMethod, GET, POST, PUT, PATCH, DELETE, HEAD, OPTIONS)

using HttpHeaders = std::map<std::string, std::string>;

/// A request that carries the JSON body unless that is blank, and says so unless the headers give a content type.
Http::Request MakeJsonRequest(HttpMethod method, std::string url, const std::optional<std::string>& jsonBody,
                              HttpHeaders headers);

}  // namespace Zorbe
