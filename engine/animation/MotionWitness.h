#pragma once

namespace Engine {

/// A component that must know the whole way that a clip moves its object, and not only where each frame leaves it.
class MotionWitness {
public:
    virtual bool WantsMotion() const = 0;
    /// The object stands at a point along the way.
    virtual void NotePose() = 0;
    /// The clip is about to deactivate the object.
    virtual void FinishMotion() = 0;

protected:
    ~MotionWitness() = default;
};

}  // namespace Engine
