#pragma once

#include "engine/app/View.h"
#include "engine/storage/Files.h"
#include "support/AppTest.h"

namespace support {

/// A booted app whose assets are its fonts and texts and the few files that the test writes, at one pixel a point.
class SampleFilesTest : public AppTest {
protected:
    void SetUp() override {
        boot();
        assets_.linkAssets({"fonts", "language", "audioxlf"});
        engine::Files::get().setAssetRoot(assets_.path());
        engine::View::get().setContentScale(1);
    }

    void addFile(const std::string& path, const std::string& text) { assets_.write(path, text); }
    void addImage(const std::string& path, int width, int height) {
        addFile(path, engine::Image::blank(width, height).encodePng());
    }

private:
    TemporaryDirectory assets_;
};

}  // namespace support
