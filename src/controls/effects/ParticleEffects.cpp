/*
 * Builds particle effects from the engine's presets, which differ in particle count, image and
 * placement. The fire and the two bursts are centred in the given node and attached to it at once,
 * so their result is needed only for further changes. The sparkle and the fireworks come back
 * without a parent and show nothing until the caller adds them.
 */
#include "controls/effects/ParticleEffects.h"

#include "foundation/resources/AudioManager.h"

namespace QmApp::Common::Utilities {

using engine::Node;
using engine::ParticlePreset;
using engine::Particles;

namespace {

constexpr int kFireParticles = 25;
constexpr int kFireZ = 11;
constexpr int kBurstParticles = 250;
constexpr float kBurstScale = 0.5f;
constexpr int kSparkleParticles = 100;
constexpr int kFireworksParticles = 300;

Particles* addBurst(Node* node, const std::string& image) {
    Particles* burst = Particles::create(ParticlePreset::Flower, kBurstParticles, image);
    burst->setScale(kBurstScale);
    // The centre is in the node's own coordinates, as the burst becomes its child: a 200 by 100
    // node gives (100, 50).
    burst->setPosition(node->contentSize().centre());
    node->addChild(burst);
    return burst;
}

}  // namespace

Particles* playExplosionEffect(Node* node) {
    Particles* fire = Particles::create(ParticlePreset::Sun, kFireParticles, "playground/common/images/fire.png");
    fire->setPosition(node->contentSize().centre());
    // The explicit z lifts the fire over children of the node with a lower z.
    node->addChild(fire, kFireZ);
    return fire;
}

Particles* particalExplosion(Node* node) {
    Services::AudioManager::getInstance().playAudioFromId("effect_sparkle");
    return addBurst(node, "common/chrome/app/starPartical.png");
}

Particles* particalExplosion(Node* node, const std::string& /*name*/) {
    return addBurst(node, "StoryApps/Tessivo/chrome/decorative/scoreboard_star_partical.png");
}

Particles* createSparkleAtPosition(engine::Vec2 position) {
    Particles* sparkle =
        Particles::create(ParticlePreset::Flower, kSparkleParticles, "common/chrome/app/star_sparkle.png");
    // Counts in the coordinates of whichever node the caller adds the sparkle to.
    sparkle->setPosition(position);
    return sparkle;
}

Particles* createFireworks(float seconds) {
    Particles* fireworks =
        Particles::create(ParticlePreset::Fireworks, kFireworksParticles, "common/chrome/stickerboard/star_filled.png");
    // Overrides the duration that came with the preset.
    fireworks->style().duration = seconds;
    return fireworks;
}

}  // namespace QmApp::Common::Utilities
