#include "social/images/ImageFiles.h"

#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "social/data/FileUtils.h"

namespace QmApp::Social::ImageFiles {

std::optional<engine::Image> read(const std::string& path) {
    const auto bytes = engine::Files::get().read(path);
    return bytes ? engine::Image::decode(*bytes) : std::nullopt;
}

std::optional<engine::Image> store(const engine::HttpResponse& response, const std::string& path) {
    if (response.status != engine::kHttpOk) return std::nullopt;
    auto image = engine::Image::decode(response.body);
    if (image) FileUtils::createFile(response.body, path);
    return image;
}

}  // namespace QmApp::Social::ImageFiles
