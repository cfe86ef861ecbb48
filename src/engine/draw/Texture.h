#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/draw/Image.h"

namespace engine {

/// An image made ready for drawing.
class Texture : public Object {
public:
    static Texture* create(Image image) { return make<Texture>(std::move(image)); }
    explicit Texture(Image image) : image_(std::move(image)) {}
    /// Of an image that is still being decoded: `pixels` are waited for when the texture is first drawn, and must be
    /// of the size and channels of `header`. A file that turns out broken draws nothing.
    Texture(Image header, std::future<std::optional<Image>> pixels)
        : image_(std::move(header)), decoding_(std::move(pixels)) {}

    int pixelWidth() const { return image_.width; }
    int pixelHeight() const { return image_.height; }
    /// In points: the pixels divided by the content scale.
    Size size() const;
    /// The file it was loaded from by the cache; otherwise empty.
    const std::string& path() const { return path_; }

private:
    friend class Renderer;
    friend class TextureCache;

    /// Waits for any decoding to end.
    Image& image();

    Image image_;  // A renderer that keeps its own copy takes the pixels away.
    std::future<std::optional<Image>> decoding_;
    std::shared_ptr<void> rendererCopy_;
    std::string path_;
};

/// Textures by file. Above a fixed budget it drops those that nothing uses, the longest unused first.
class TextureCache {
public:
    static constexpr std::size_t kBudgetBytes = 56 << 20;

    static TextureCache& get();

    /// Null, and an error in the log, for a missing or broken file.
    Texture* load(const std::string& path);
    /// Starts decoding files on another thread, so that their `load` later waits less or not at all.
    void readAhead(const std::vector<std::string>& paths);
    /// Like `load`, but a file that is not in the cache yet is decoded on another thread, and only its first draw
    /// waits for it.
    Texture* loadInBackground(const std::string& path);
    bool contains(const std::string& path) const { return entries_.contains(path); }
    /// Forgets a texture, or all of them. Those in use live on with their users.
    void remove(const std::string& path);
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Ref<Texture> texture;
        std::uint64_t lastUse;
    };
    struct Decoded {
        bool found = false;
        std::optional<Image> image;
    };

    Texture* keep(const std::string& path, Texture* texture);
    void trim();

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::future<Decoded>> ahead_;
    std::vector<std::future<void>> readers_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
