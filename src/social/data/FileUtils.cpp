#include "social/data/FileUtils.h"

#include "engine/storage/Files.h"

using engine::Files;

namespace QmApp::Social::FileUtils {

std::string getResourcePath(const std::string& name) { return Files::get().fullPath(name); }

bool isFileExist(const std::string& path) { return Files::get().exists(path); }

std::string getDocumentPath(const std::string& name) { return Files::get().writableDirectory() + name; }

bool createDirectory(const std::string& name) {
    const std::string path = getDocumentPath(name);
    return !Files::get().isDirectory(path) && Files::get().createDirectory(path);
}

bool createFile(std::string_view text, const std::string& path) { return Files::get().write(path, text); }

bool createFile(const char* bytes, std::size_t length, const std::string& path) {
    return createFile({bytes, length}, path);
}

}  // namespace QmApp::Social::FileUtils
