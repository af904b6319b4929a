/*
 * Makes up random conversion requests and runs them through the library. randomTrial rolls
 * parameters and storage, then sizes that suit them; a Trial makes its two images, and process
 * converts one into the other. stripsOf runs a trial with recorders in place of the routines, and
 * so yields the rectangles that each converter was called with. Handles and conversions that don't
 * return ZVE_OK throw, with the number of the result in the message.
 */
#include "tests/convert/trial.h"

#include <stdexcept>
#include <utility>

#include "convert/portable/strip.h"

namespace ozve::convert {
namespace {

void require(ZVEResult result) {
    if (result != ZVE_OK) throw std::runtime_error("result " + std::to_string(result));
}

// The standard distributions differ between libraries, and a failure must be the same one everywhere.
struct Dice {
    // A reference, so that every roll advances the caller's generator.
    std::mt19937& random;

    // Both ends are included, and high must not be below low, or the modulus could be 0.
    int between(int low, int high) const { return low + int(random() % unsigned(high - low + 1)); }
    bool oneIn(int count) const { return between(1, count) == 1; }
    uint32_t oneOf(std::initializer_list<uint32_t> values) const {
        // A value listed several times is that much likelier, which is how rollParams weights its
        // choices.
        return values.begin()[between(0, int(values.size()) - 1)];
    }
};

// Reads the geometry, so the parameters must be rolled before.
void rollSizes(const Dice& dice, ConversionRequest& request) {
    auto& [dst, src, params] = request;
    // A wide image is cut into two or three spans.
    dst.width = dice.oneIn(60) ? dice.between(kMaxSpan + 8, 2 * kMaxSpan + 76) : dice.between(1, 56);
    // Wide images stay at 9 rows or fewer, and the others reach 72 rows only now and then, which
    // limits the pixels of a trial.
    dst.height = dst.width > 56 ? dice.between(1, 9) : dice.between(1, dice.oneIn(8) ? 72 : 28);
    // Values 4 to 7 all mean equal sizes, so about half of the trials don't scale.
    const int scale = dice.between(0, 7);
    // Halving needs an even size that isn't 0, so scale 0 always rounds up: a width of 1 becomes 4
    // and its source 2, where 1 / 2 would give 0.
    if (scale == 0 || dice.oneIn(2)) {
        dst.width = (dst.width + 3) / 4 * 4;
        dst.height = (dst.height + 3) / 4 * 4;
    }
    const auto scaled = [&](int size) {
        switch (scale) {
        case 0: return size / 2;
        case 1: return dice.between(1, size);
        case 2: return dice.between(size, 2 * size);
        // Rolled for each axis on its own, so one may be scaled while the other isn't.
        case 3: return dice.oneIn(3) ? size : dice.between(1, 2 * size);
        default: return size;
        }
    };
    // With swapped axes the source width belongs to the destination height: an unscaled 40 by 8
    // destination needs an 8 by 40 source.
    const bool swapped = params.geometry & MPP_SWAP_AXES;
    src.width = scaled(swapped ? dst.height : dst.width);
    src.height = scaled(swapped ? dst.width : dst.height);
}

// The rolls share one generator, so adding, removing or moving one changes all that a seed gives
// after it.
MPPParams rollParams(const Dice& dice) {
    MPPParams params{};
    params.interpolation = dice.oneOf({0, MPP_NEAREST, MPP_NEAREST, MPP_NEAREST, MPP_BILINEAR, MPP_BILINEAR});
    params.geometry = dice.oneIn(2) ? 0 : dice.between(0, 7);
    params.mode = dice.oneOf({0, 2, 3, 3, 4, 5, 5, 5, 5});
    params.strategy = dice.oneOf({0, 2, 3, 3, 4, 4, MPP_STRATEGY_SPLIT, MPP_STRATEGY_SPLIT});
    params.aspectFit = dice.oneIn(6) ? dice.between(1, 3) : 0;
    params.dither = dice.oneIn(2);
    params.alpha = dice.between(0, 300);
    if (dice.oneIn(5)) {
        for (int32_t* amount : {&params.brightness, &params.contrast, &params.saturation})
            *amount = dice.between(-140, 140);
    }
    if (dice.oneIn(3)) {
        for (int32_t* origin : {&params.srcX, &params.srcY, &params.dstX, &params.dstY})
            *origin = dice.between(0, 5);
    }
    return params;
}

Storage rollStorage(const Dice& dice) {
    return {dice.oneIn(2) ? dice.between(1, 5) : 0, !dice.oneIn(3), dice.oneIn(8),
            dice.oneIn(3) ? test::Guard::Before : test::Guard::After};
}

std::ostream& operator<<(std::ostream& out, const MPPImageFormat& image) {
    return out << std::hex << "0x" << image.format << std::dec << ' ' << image.width << 'x' << image.height;
}

// A routine's signature has no room for a context, so the recorders leave their calls here and get
// their role as a template argument. This needs the strips to run on the thread that called
// process.
thread_local std::vector<StripCall> recordedStrips;

template <MPPInstance::Role kRole>
void recordStrip(const MRect* rect, const int32_t*, const int32_t*, uint8_t* const*, uint8_t* const*,
                 const MPPConverter*) {
    recordedStrips.push_back({kRole, *rect});
}

}  // namespace

Owned<MPPInstance> makeHandle(const ConversionRequest& request) {
    MPPHandle handle;
    // On failure this throws before the handle, which has no initial value, is wrapped.
    require(MPPCreate(&request.dst, &request.src, &request.params, &handle));
    return Owned<MPPInstance>(handle);
}

Owned<MPPInstance> makePortableHandle(const ConversionRequest& request) {
    Owned<MPPInstance> handle;
    require(createPortableHandle(handle, request));
    return handle;
}

void process(MPPInstance& handle, const TestImage& dst, const TestImage& src, const MRect* rect) {
    require(MPProcess(&handle, dst.planes(), rect, dst.pitches(), src.planes(), src.pitches()));
}

// The source code is passed separately because the image's own format has no colour space. Neither
// image is enlarged for an origin, so the parameters should leave those at 0.
TestImage converted(const TestImage& src, MPixelFormat srcCode, MPPImageFormat dst, const MPPParams& params) {
    TestImage result(dst.format, dst.width, dst.height, {.aligned = true});
    process(*makeHandle({dst, {srcCode, src.width(), src.height(), testPalette().data()}, params}), result, src);
    return result;
}

// The image includes the origin, so that the picture still fits when it starts at (srcX, srcY).
TestImage Trial::makeSource() const {
    const auto& [dst, src, params] = request;
    return {src.format, params.srcX + src.width, params.srcY + src.height, srcStorage, 1};
}

// The seed differs from the source's, so the two images don't start out with the same noise.
TestImage Trial::makeDestination() const {
    const auto& [dst, src, params] = request;
    return {dst.format, params.dstX + dst.width, params.dstY + dst.height, dstStorage, 2};
}

std::ostream& operator<<(std::ostream& out, const Trial& trial) {
    const auto& [dst, src, params] = trial.request;
    out << src << " at " << params.srcX << ',' << params.srcY << " to " << dst << " at " << params.dstX << ','
        << params.dstY << ", interpolation " << params.interpolation << ", geometry " << params.geometry << ", mode "
        << params.mode << ", strategy " << params.strategy << ", fit " << params.aspectFit << ", dither "
        << params.dither << ", adjusted by " << params.brightness << ',' << params.contrast << ',' << params.saturation;
    return trial.rect ? out << ", in " << *trial.rect : out;
}

MPixelFormat inAnyColourSpace(std::mt19937& random, const Format& format) {
    // The mask picks any subset of the colour space bits, which can be none. An RGB format returns
    // early and uses up no random number.
    return format.isRgb() || random() % 2 == 0 ? format.code : format.code | (random() & MPF_BT709_FULL);
}

Trial randomTrial(std::mt19937& random, MPixelFormat dst, MPixelFormat src) {
    const Dice dice = {random};
    // Braces evaluate their elements from left to right, which fixes the order of the rolls.
    Trial trial = {{{dst}, {src, 0, 0, testPalette().data()}, rollParams(dice)}, rollStorage(dice), rollStorage(dice)};
    ConversionRequest& request = trial.request;
    rollSizes(dice, request);
    // Only the result of the probe counts. If the request is refused, the trial goes on without
    // its aspect fit and keeps the sizes.
    if (Owned<MPPInstance> probe; createPortableHandle(probe, request) != ZVE_OK) request.params.aspectFit = 0;
    if (dice.oneIn(3)) {
        // The rectangle may stick out on every side, by 2 at the left and top and by 9 at the
        // right and bottom, and it may be empty, since its right edge can equal its left.
        const int left = dice.between(-2, request.dst.width / 2), top = dice.between(-2, request.dst.height / 2);
        trial.rect = {left, top, dice.between(left, request.dst.width + 9), dice.between(top, request.dst.height + 9)};
    }
    return trial;
}

std::ostream& operator<<(std::ostream& out, const StripCall& call) {
    return out << "converter " << call.role << ' ' << call.rect;
}

std::vector<StripCall> stripsOf(const Trial& trial, const TestImage& dst, const TestImage& src) {
    // Indexed by role, so the order must match the values of the roles.
    MPPRoutine* const recorders[] = {recordStrip<MPPInstance::kBorder>, recordStrip<MPPInstance::kUnaligned>,
                                     recordStrip<MPPInstance::kMain>};
    const Owned<MPPInstance> handle = makePortableHandle(trial.request);
    for (int role = 0; role < MPPInstance::kRoles; ++role) {
        // A handle needn't have a converter for each role.
        if (handle->converter[role]) handle->converter[role]->conv.convert = recorders[role];
    }
    process(*handle, dst, src, trial.rectOrNull());
    // Leaves the list empty for the next call on this thread.
    return std::exchange(recordedStrips, {});
}

}  // namespace ozve::convert
