#pragma once

#include <filesystem>

#include "engine/storage/Files.h"
#include "support/AppTest.h"

namespace support {

/// The app with its shipped images and texts, but with only the map and story files that the test writes.
class OwnMetadataTest : public AppTest {
protected:
    OwnMetadataTest() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(assetDirectory())) {
            const fs::path name = entry.path().filename();
            if (name != "json") fs::create_symlink(entry.path(), assets_.path() / name);
        }
        engine::Files::get().setAssetRoot(assets_.path());
    }

    /// The file is named from the app's metadata folder.
    void writeMetadata(const std::string& file, const std::string& json) {
        assets_.write("json/storyApps/Tessivo/" + file, json);
    }

private:
    TemporaryDirectory assets_;
};

}  // namespace support
