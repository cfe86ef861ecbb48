#pragma once

#include "engine/action/Actions.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a slice of an image, swept from twelve o'clock.
class RadialProgress : public Node {
public:
    static RadialProgress* create(const std::string& imagePath) { return make<RadialProgress>(imagePath); }
    explicit RadialProgress(const std::string& imagePath);

    /// 0 to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    void setClockwise(bool clockwise) { clockwise_ = clockwise; }

    /// An action for a `RadialProgress` to run.
    static Action sweep(float seconds, float fromPercentage, float toPercentage);

protected:
    void draw(Canvas& canvas) override;

private:
    Ref<Texture> texture_;
    float percentage_ = 0;
    bool clockwise_ = true;
};

}  // namespace engine
