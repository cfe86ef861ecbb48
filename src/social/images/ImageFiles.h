#pragma once

#include <optional>
#include <string>

#include "engine/draw/Image.h"

namespace engine {
struct HttpResponse;
}

/// Downloaded images in their cache files.
namespace QmApp::Social::ImageFiles {

/// Nothing, and no error in the log, for a file that is missing or damaged: it can be fetched again.
std::optional<engine::Image> read(const std::string& path);
/// Keeps the body of a good answer in the file, if it is an image, and returns that image.
std::optional<engine::Image> store(const engine::HttpResponse& response, const std::string& path);

}  // namespace QmApp::Social::ImageFiles
