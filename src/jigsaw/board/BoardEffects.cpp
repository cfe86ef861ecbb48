/*
 * Builds effects out of sprites, particles and actions; each function sets them up and leaves the
 * running to the engine. Removal differs: the score label and the exploded icon take themselves
 * out at the end of their sequence, the fallen piece stays in the scene, and the rain is handed to
 * the caller, who must add it.
 */
#include "jigsaw/board/BoardEffects.h"

#include "engine/action/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Random.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/board/parts/LiveCounterButton.h"

namespace QmApp::JigsawCommon {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

constexpr int kExplosionParticles = 300;
constexpr int kRainParticles = 200;

float fireflyStep() { return static_cast<float>(Utilities::getRandomNumberWithinRange(50, 70)); }

Action fireflyDrift() {
    constexpr float kReach = 28;
    const auto near = [] { return Vec2{Common::fgRangeRand(-kReach, kReach), Common::fgRangeRand(-kReach, kReach)}; };
    // Braces evaluate from left to right, so the random draws have a set order. As arguments of
    // one call they would have none, and a fixed seed might not replay the same path.
    const Vec2 path[] = {near(), near(), near()};
    const Action away = act::bezierBy(Common::fgRangeRand(4, 8), path[0], path[1], path[2]);
    return act::forever(act::sequence({away, away.reversed()}));
}

}  // namespace

void addFireFlyAnimation(Node* background) {
    for (float y = background->height() / 2; y < background->height(); y += fireflyStep()) {
        // A fresh step each time keeps the grid uneven: a row of width 200 gets three or four
        // fireflies.
        for (float x = fireflyStep() / 2; x < background->width(); x += fireflyStep()) {
            Sprite* firefly = Sprite::create(GameArt::decorative("jigsaw_gamepage_firefly.png"));
            firefly->setPosition({x, y});
            firefly->run(fireflyDrift());
            background->addChild(firefly);
        }
    }
}

void showScoreOnPieceDropToCorrectHole(Node* layer, Vec2 place, int points) {
    Label* label = createGainLabel(points);
    label->setPosition(place);
    label->setOpacity(0);
    // Rises 20 in 0.4 seconds, then 40 in 0.8. The second fade takes only 0.1, so the label is out
    // of sight at about 0.5 seconds and removed at 1.2.
    label->run(act::sequence({act::together({act::fadeIn(0.1f), act::moveBy(0.4f, {0, 20})}),
                              act::together({act::moveBy(0.8f, {0, 40}), act::fadeOut(0.1f)}), act::removeSelf()}));
    layer->addChild(label, kTopZ);
}

void addExplosionEffect(Node* icon) {
    const auto burst = [icon] {
        Particles* sparks = Particles::create(ParticlePreset::Explosion, kExplosionParticles,
                                              GameArt::decorative("explosion_particle.png"));
        sparks->style().startColor = kWhite;
        sparks->setPosition(icon->position());
        icon->parent()->addChild(sparks, kTopZ);
    };
    icon->stopAllActions();
    // `burst` reads the icon's position and parent, so it must run before `removeSelf`. The sparks
    // hang from the parent and so outlive the icon.
    icon->run(act::sequence(
        {act::together({act::scaleTo(0.2f, 2.5f), act::fadeOut(0.2f)}), act::call(burst), act::removeSelf()}));
}

void addTileFallingEffect(Node* piece) {
    const Vec2 belowScreen{piece->position().x, Utilities::getVisibleOrigin().y - piece->boundingBox().size.height};
    piece->stopAllActions();
    piece->run(act::sequence({act::moveBy(0.8f, {0, 20}), act::moveTo(0.4f, belowScreen)}));
}

Node* createRainEffect() {
    Particles* rain = Particles::create(ParticlePreset::Snow, kRainParticles, GameArt::decorative("star_2.png"));
    ParticleStyle& style = rain->style();
    style.life = {3, 1};
    style.gravity = {0, -10};
    style.speed = {130, 30};
    style.startColor = {230, 230, 230};
    // 200 particles over a mean life of 3 seconds: about 67 a second, which keeps close to 200
    // alive.
    style.rate = kRainParticles / style.life.mean;
    const Size window = Utilities::getWinSize();
    rain->setPosition({window.width / 2, window.height});
    return rain;
}

}  // namespace QmApp::JigsawCommon
