#pragma once

#include <cstdint>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value drawn evenly from `mean - spread` to `mean + spread`.
struct Varying {
    float mean = 0;
    float spread = 0;
};

inline constexpr float kEndless = -1;

/// How an emitter behaves. Lengths are in points, times in seconds, angles in degrees anticlockwise from the right.
struct ParticleStyle {
    int capacity = 100;         ///< The most particles alive at once.
    float duration = kEndless;  ///< How long it emits.
    float rate = 0;             ///< Particles a second; 0 for as many as keep it full.
    Varying life{1, 0};
    Varying angle{90, 180};
    Varying speed;
    Varying startSize{16, 0};
    float endSizeFactor = 1;
    Varying spin;  ///< Degrees a second.
    Vec2 gravity;
    float drag = 0;  ///< The share of its speed that a particle loses in a second.
    Vec2 scatter;    ///< How far from the emitter a particle may start.
    Color startColor = kWhite;
    Color endColor = kWhite.withAlpha(0);
    bool glows = false;  ///< Adds its light to what is beneath.
};

enum class ParticlePreset { Explosion, Sun, Flower, Fireworks, Snow };

/// Emits small images from its position. Explosion and Flower are single bursts; the others go on.
class Particles : public Node {
public:
    static Particles* create(ParticlePreset preset, int capacity, const std::string& imagePath) {
        return make<Particles>(preset, capacity, imagePath);
    }
    Particles(ParticlePreset preset, int capacity, const std::string& imagePath);

    /// Change it before the first frame.
    ParticleStyle& style() { return style_; }
    /// Whether the node leaves its parent once it has stopped emitting and its last particle has gone (it does).
    void setRemovesItself(bool removes) { removesItself_ = removes; }
    void stopEmitting() { emitting_ = false; }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void update(float seconds) override;

protected:
    void onEnter() override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
    };

    float pick(Varying value);
    void emit();

    ParticleStyle style_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::uint32_t seed_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesItself_ = true;
};

}  // namespace engine
