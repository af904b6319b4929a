#pragma once

#include <optional>

#include "presets/picture.h"
#include "presets/preset.h"

namespace ozve::presets {

// Owns an instance, made for pictures like a given one.
class EffectInstance {
public:
    struct Entry {
        EffectId id;
        ParamBlock params;
    };

    EffectInstance(std::vector<Entry> chain, const Picture& like, std::optional<Picture> layer = {});
    EffectInstance(EffectId id, ParamBlock params, const Picture& like);

    // A preset that needs a layer gets a colour ramp.
    EffectInstance(const Preset& preset, const Picture& like);

    // What creation returned. Nothing else may be asked unless it is ZVE_OK.
    ZVEResult created() const { return created_; }

    EffectHandle handle() const { return handle_.get(); }

    // Gives the instance the source rectangle `rect`, with `dst` placed for the top-left corner of `output`: the
    // output's own, or along an edge that clips `rect`, the rectangle's.
    ZVEResult process(Picture& dst, const Picture& src, MRect& rect, const MRect& output) const;

    // The same with the destination's pointers as given.
    ZVEResult process(const PlaneSet& to, const Picture& src, MRect& rect) const;

    // Asks which source `wanted` needs, and processes that. On return `wanted` is the rectangle that was written.
    ZVEResult render(Picture& dst, const Picture& src, MRect& wanted) const;

    ZVEResult render(Picture& dst, const Picture& src) const;

private:
    struct Destroy {
        void operator()(EffectHandle handle) const { (void)ZVEDestroy(handle); }
    };

    std::vector<Entry> chain_;
    std::optional<Picture> layer_;
    std::unique_ptr<EffectCtx*, Destroy> handle_;
    ZVEResult created_;
};

}  // namespace ozve::presets
