#pragma once

#include <optional>

#include "foundation/json/CSJsonDictionary.h"

namespace engine {
struct HttpResponse;
}

namespace QmApp::Services {

/// What a web service said, when it said anything: the whole answer arrived with a 2xx status and its body is JSON.
///
/// This is the one test that every client of a service puts first. A sign-in page that a hotel's network answers in
/// the service's place, an empty 204, a proxy's error text or a cut-off body is no answer, whatever its status, and
/// nothing may be taken as done on it. Each client then asks for the members that its own answer must carry. Its text
/// reads as the service's server reads it (see `CSJsonDictionary::initWithAnswer`).
std::optional<CSJsonDictionary> readServiceAnswer(const engine::HttpResponse& response);

inline bool isServiceAnswer(const engine::HttpResponse& response) { return readServiceAnswer(response).has_value(); }

}  // namespace QmApp::Services
