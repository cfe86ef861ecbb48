#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The files of the social layer and of the network images.
namespace QmApp::Social::FileUtils {

/// The full path of an asset; empty when there is none.
std::string getResourcePath(const std::string& name);
bool isFileExist(const std::string& path);
/// The full path of `name` in the writable directory.
std::string getDocumentPath(const std::string& name);
/// Makes a private folder in the writable directory. False when it was there already, or cannot be made.
bool createDirectory(const std::string& name);
/// Replace the file whole or not at all.
bool createFile(std::string_view text, const std::string& path);
bool createFile(const char* bytes, std::size_t length, const std::string& path);

}  // namespace QmApp::Social::FileUtils
