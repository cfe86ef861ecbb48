/*
 * Runs a cloud of small textured squares from a style that the preset fills in. Each update first
 * adds the particles that are due, then moves and ages them all, and drops those whose life is
 * over before the next draw. Positions are counted from the node. Emission ends by duration or by
 * `stopEmitting`, and the node then leaves its parent once the cloud is empty, if it is set to.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/app/View.h"
#include "engine/draw/Canvas.h"

namespace engine {
namespace {

constexpr float kRadiansADegree = std::numbers::pi_v<float> / 180;

ParticleStyle styleOf(ParticlePreset preset, int capacity) {
    // Spreads the whole capacity over the burst: 50 particles in 0.1 s make 500 a second.
    const auto burst = [capacity](float seconds) { return capacity / seconds; };
    switch (preset) {
        case ParticlePreset::Explosion:
            return {.capacity = capacity,
                    .duration = 0.1f,
                    .rate = burst(0.1f),
                    .life = {1.1f, 0.5f},
                    .speed = {170, 150},
                    .startSize = {15, 8},
                    .endSizeFactor = 0.4f,
                    .spin = {0, 240},
                    .gravity = {0, -40},
                    .drag = 1.6f};
        case ParticlePreset::Sun:
            return {.capacity = capacity,
                    .life = {0.9f, 0.3f},
                    .speed = {18, 6},
                    .startSize = {24, 8},
                    .endSizeFactor = 0.6f,
                    .glows = true};
        case ParticlePreset::Flower:
            return {.capacity = capacity,
                    .duration = 0.25f,
                    .rate = burst(0.25f),
                    .life = {0.7f, 0.35f},
                    .speed = {170, 110},
                    .startSize = {13, 7},
                    .endSizeFactor = 0.3f,
                    .spin = {0, 300},
                    .gravity = {0, -70},
                    .drag = 1.8f};
        case ParticlePreset::Fireworks:
            return {.capacity = capacity,
                    .life = {2.4f, 0.6f},
                    .angle = {90, 25},
                    .speed = {190, 50},
                    .startSize = {12, 4},
                    .spin = {0, 180},
                    .gravity = {0, -140}};
        // Half the window's width to either side covers all of it when the emitter stands in the
        // middle. The width is read once, when the emitter is made.
        case ParticlePreset::Snow:
            return {.capacity = capacity,
                    .life = {10, 3},
                    .angle = {-90, 8},
                    .speed = {30, 10},
                    .startSize = {13, 6},
                    .spin = {0, 120},
                    .scatter = {View::get().windowSize().width / 2, 0}};
    }
    return {};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

Particles::Particles(ParticlePreset preset, int capacity, const std::string& imagePath)
    : style_(styleOf(preset, capacity)), texture_(TextureCache::get().load(imagePath)) {
    // Decoration has dice of its own, so that it never changes how a seeded game goes.
    static std::uint32_t emittersMade = 0;
    seed_ = ++emittersMade;
}

void Particles::onEnter() { setUpdating(true); }

// This generator's output is its whole state, so storing the output as the next seed carries the
// sequence on. A draw halfway through its range gives the mean; at three quarters, mean 10 and
// spread 4 give 12.
float Particles::pick(Varying value) {
    std::minstd_rand dice(seed_);
    seed_ = dice();
    return value.mean + value.spread * (2.f * seed_ / std::minstd_rand::max() - 1);
}

void Particles::emit() {
    const float angle = pick(style_.angle) * kRadiansADegree;
    particles_.push_back({.position = {pick({0, style_.scatter.x}), pick({0, style_.scatter.y})},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(style_.speed),
                          .age = 0,
                          .life = pick(style_.life),
                          .size = pick(style_.startSize),
                          .rotation = pick({0, 180}),
                          .spin = pick(style_.spin)});
}

void Particles::update(float seconds) {
    if (emitting_) {
        // A negative capacity would turn into a huge unsigned size.
        particles_.reserve(std::max(style_.capacity, 0));
        // Replaces particles about as fast as they die: 120 that live 2.4 s on average need 50 a
        // second.
        const float rate = style_.rate > 0 ? style_.rate : style_.capacity / std::max(style_.life.mean, seconds);
        // Fractions carry over: at 40 a second and 1/60 s a frame, 0.67 is owed, then 1.33, which
        // emits one and keeps 0.33. What falls due while the emitter is full is dropped, not saved
        // up.
        for (owed_ += rate * seconds; owed_ >= 1; --owed_) {
            if (aliveCount() < style_.capacity) emit();
        }
        elapsed_ += seconds;
        // Checked after emitting, so that even a first frame longer than the duration gives its
        // burst.
        if (style_.duration != kEndless && elapsed_ >= style_.duration) stopEmitting();
    }

    // An exponential makes the drag the same at any frame rate: two half steps multiply to one
    // whole step.
    const float keptSpeed = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Also keeps `draw` from dividing by a life of zero, as such a particle goes in the update
    // that made it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_ && particles_.empty() && removesItself_) removeFromParent();
}

void Particles::draw(Canvas& canvas) {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // Squared, so that a particle keeps its colour for most of its life.
        const Color color = mix(style_.startColor, style_.endColor, t * t);
        const float angle = particle.rotation * kRadiansADegree;
        const float half = particle.size * std::lerp(1.f, style_.endSizeFactor, t) / 2;
        const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * half;
        const Vec2 up{-right.y, right.x};
        const Vec2 at = particle.position;
        const Vertex corners[] = {{at - right - up, color, {0, 1}},
                                  {at + right - up, color, {1, 1}},
                                  {at + right + up, color, {1, 0}},
                                  {at - right + up, color, {0, 0}}};
        canvas.drawPolygon(corners, texture_, style_.glows ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
