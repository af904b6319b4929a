// A preset is one typical call of an effect. Its row is all that the contract sweep, the checksum file, the benchmark
// and the example need to know of it.
#pragma once

#include <ozve/effect.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ozve::presets {

// The bytes of a parameter block, and whatever its pointers point at.
struct ParamBlock {
    std::vector<uint8_t> bytes;
    std::vector<std::shared_ptr<const void>> kept;
    bool isFilterBlock = false;
    const std::type_info* type = nullptr;

    ParamBlock() = default;

    template <class Block>
    requires(std::is_trivially_copyable_v<Block> && !std::is_invocable_v<Block, int, int>)
        ParamBlock(const Block& block, std::vector<std::shared_ptr<const void>> pointees = {})
        : bytes(sizeof block),
          kept(std::move(pointees)),
          isFilterBlock(std::is_same_v<Block, FilterParamBlock>),
          type(&typeid(Block)) {
        std::memcpy(bytes.data(), &block, sizeof block);
    }
};

// A fixed block, or a function that makes one for a picture's width and height and, if it asks, its format.
class Params {
public:
    Params() : Params(ParamBlock{}) {}

    template <class Source>
    requires(!std::is_same_v<Source, Params>) Params(Source source) {
        if constexpr (std::is_invocable_v<Source, int, int, MPixelFormat>) {
            make_ = source;
        } else if constexpr (std::is_invocable_v<Source, int, int>) {
            make_ = [source](int width, int height, MPixelFormat) -> ParamBlock { return source(width, height); };
        } else {
            make_ = [block = ParamBlock(source)](int, int, MPixelFormat) { return block; };
        }
    }

    ParamBlock forSize(int width, int height, MPixelFormat format = MPF_RGB24) const {
        return make_(width, height, format);
    }

private:
    std::function<ParamBlock(int, int, MPixelFormat)> make_;
};

// The ways in which an effect may depart from what the sweep otherwise demands. Its header tells a host of each.
enum Traits : unsigned {
    kDependsOnRectangle = 1 << 0,    // bands and tiles do not add up to the whole
    kNeedsDistinctBuffers = 1 << 1,  // it cannot run in place
    kNeedsWholeSource = 1 << 2,      // it reads outside what ZVECalcRect asks for
    kWholeImageOnly = 1 << 3,        // it refuses any other rectangle
    kChannelOrderMatters = 1 << 4,   // its RGB formats give different colours
    kChangesAlpha = 1 << 5,          // it gives the fourth byte a meaning
    kOnlyCopies = 1 << 6,            // it leaves the picture as it is
    kNeedsLayer = 1 << 7,            // it runs through ZVEMerge
    kRefusesTinyImages = 1 << 8,     // below 8 pixels a side it may return an error

    // Its generated code's chroma on subsampled YUV depends on where the blocks fall, and so on the rectangle.
    kGeneratedChromaDependsOnBlocks = 1 << 9,
};

// The formats whose pixels share chroma, as sets for the traits below.
enum SharedChroma : unsigned {
    kOnNv21 = 1 << 0,
    kOnNv12 = 1 << 1,
    kOnI420 = 1 << 2,  // either range
    kOnI422 = 1 << 3,
    kOnI440 = 1 << 4,
    kOnPacked422 = 1 << 5,
    kOnAll = (1 << 6) - 1,
};

// A chroma block that an output's edge cuts, on the formats given, may be written by any output that touches it, from
// the pixels inside, and only the one that holds its last pixel is sure to give it the whole image's value. Otherwise
// the one that holds its first pixel does, and the others leave it alone or write the same.
constexpr unsigned cutBlocksFromInside(unsigned formats) { return formats << 10; }

// A block that an output's edge cuts, on the formats given, depends on the outputs: none need give it the whole
// image's bytes. On packed 4:2:2 that includes the luma of the pair.
constexpr unsigned cutBlocksDependOnRectangle(unsigned formats) { return formats << 16; }

using Formats = std::vector<MPixelFormat>;

inline const Formats kTrueColourFormats = {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32};
inline const Formats kRgbFormats = {MPF_RGB24,  MPF_BGR24,  MPF_RGBA32, MPF_BGRA32, MPF_RGB565,
                                    MPF_BGR565, MPF_BGR444, MPF_RGB666, MPF_RGBX32};
inline const Formats kYuvFormats = {MPF_NV21, MPF_NV12, MPF_I420, MPF_I422, MPF_I440, MPF_I444};
inline const Formats kGreyFormats = {MPF_GREY8};

inline Formats operator+(Formats first, const Formats& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The usual block of a named look.
inline constexpr FilterParamBlock kFullIntensity{.intensity = 100};

// That block with an evening sky as its overlay, of the picture's own size and format.
ParamBlock withSecondPicture(int width, int height, MPixelFormat format);

struct Preset {
    std::string_view name;  // the ID's, with a suffix if an effect has several presets
    EffectId id;
    Params params;
    unsigned traits = 0;
    Formats formats = kTrueColourFormats;  // the first is the one that it is shown and timed on
    // With kDependsOnRectangle, the columns at either side of its output that depend on the rectangle, if not all of
    // them: the rest are as a call over the whole image gives them.
    int edgeColumns = 0;
    std::string_view sameEffectAs;  // the preset whose effect it runs under another ID
    std::string_view family;        // set by allPresets()

    bool has(unsigned anyOf) const { return (traits & anyOf) != 0; }

    bool cutsBlocksFromInside(MPixelFormat format) const { return has(cutBlocksFromInside(sharedChromaOf(format))); }
    bool cutBlocksDependOnIt(MPixelFormat format) const {
        return has(cutBlocksDependOnRectangle(sharedChromaOf(format)));
    }

    static unsigned sharedChromaOf(MPixelFormat format) {
        switch (format) {
        case MPF_NV21: return kOnNv21;
        case MPF_NV12: return kOnNv12;
        case MPF_I420:
        case MPF_I420_FULL: return kOnI420;
        case MPF_I422: return kOnI422;
        case MPF_I440: return kOnI440;
        case MPF_YUYV:
        case MPF_UYVY: return kOnPacked422;
        default: return 0;
        }
    }
};

const std::vector<Preset>& allPresets();

// Null if there is none.
const Preset* findPreset(std::string_view name);

}  // namespace ozve::presets
