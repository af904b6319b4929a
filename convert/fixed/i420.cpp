// The fixed routines from I420 to I420, NV12 and NV21. They are made of the portable loop's stages.
#include "convert/fixed/call.h"
#include "convert/orientation.h"
#include "convert/portable/loop.h"

namespace ozve::convert {
namespace {

enum class Target { I420, Nv12, Nv21 };

Components planesOf420(uint8_t* const base[], const int32_t pitch[], Target layout) {
    Components planes = {{{base[0], pitch[0]}}};
    if (layout == Target::I420) {
        for (const int i : {1, 2})
            planes[i] = {base[i], pitch[i], 1, 2, 2};
        return planes;
    }
    const int first = layout == Target::Nv12 ? 1 : 2;
    planes[first] = {base[first], pitch[first], 2, 2, 2};
    planes[3 - first] = {base[first] + 1, pitch[first], 2, 2, 2};
    return planes;
}

// The rows of a routine, which allocates nothing: its spans are as wide as this holds.
class StackScratch : public Scratch {
public:
    StackScratch() : Scratch(memory_, sizeof memory_) {}

private:
    alignas(16) uint8_t memory_[12 * 1024];
};

// Undoes what was done to a strip to make a routine's arguments of it.
Strip stripOf(const RoutineCall& call, const MPPConverter& conv, uint32_t geometry, Target target, Scratch& scratch) {
    const bool swapped = geometry & MPP_SWAP_AXES;
    const bool mirrored = geometry & MPP_MIRROR_X;
    const bool flipped = geometry & MPP_FLIP_Y;
    const MRect image =
        rectAt(swapped ? conv.dstY0 : conv.dstX0, swapped ? conv.dstX0 : conv.dstY0, conv.dstWidth, conv.dstHeight);
    const MRect rect = oriented(swapped ? MSwapRect(call.rect) : call.rect, image, geometry & ~MPP_SWAP_AXES);

    Components dst = planesOf420(call.dstPtr, call.dstPitch, target);
    for (Plane& plane : dst) {
        if (flipped) plane.pitch = wrapSub(0, plane.pitch);
        const int firstColumn = (mirrored ? rect.right - 1 : rect.left) / plane.subX;
        const int firstRow = (flipped ? rect.bottom - 1 : rect.top) / plane.subY;
        plane.base = plane.sample(-firstColumn, -firstRow);
    }
    return {rect, Mapping::of(conv, geometry, false), planesOf420(call.srcBase, call.srcPitch, Target::I420), dst,
            scratch};
}

void resampleToNv12(const RoutineCall& call, uint32_t geometry) {
    StackScratch scratch;
    const Strip strip = stripOf(call, call.conv, geometry, Target::Nv12, scratch);
    convertYuvToYuv(strip, {.site = ChromaSite::lastInSource(strip.mapping)});
}

void interleaveChroma(const RoutineCall& call, Target target) {
    MPPConverter unscaled = call.conv;
    unscaled.stepX = unscaled.stepY = kUnitStep;
    StackScratch scratch;
    const Strip strip = stripOf(call, unscaled, 0, target, scratch);
    convertYuvToYuv(strip, {.site = ChromaSite::firstInSource(strip.mapping)});
}

int pixelBefore(int position) { return position >> 16; }
int pixelAfter(int position) { return (position + 0xFFFF) >> 16; }

// Bilinear luma that, unlike the portable loop's, keeps the fraction of the upper row's result until the end.
class FineBilinearRows {
public:
    FineBilinearRows(Scratch& scratch, const Plane& luma, const Mapping& mapping, Span span)
        : down_(mapping.down),
          before_(tapsFor(scratch, luma, mapping, span, pixelBefore)),
          after_(tapsFor(scratch, luma, mapping, span, pixelAfter)),
          fractions_(scratch.take<int>(span.width())),
          scratch_{scratch.take<uint8_t>(span.width()), scratch.take<uint8_t>(span.width()),
                   scratch.take<uint8_t>(span.width()), scratch.take<uint8_t>(span.width())},
          out_(scratch.take<uint8_t>(span.width())) {
        for (int i = 0; i < span.width(); ++i)
            fractions_[i] = mapping.across.position(span.left + i) & 0xFFFF;
    }

    const uint8_t* row(int y) {
        const int position = down_.position(y);
        const int lineFraction = position & 0xFFFF;
        const uint8_t* topLeft = before_.read(pixelBefore(position), scratch_[0]);
        const uint8_t* along = after_.read(pixelBefore(position), scratch_[1]);
        const uint8_t* nextLine = before_.read(pixelAfter(position), scratch_[2]);
        const uint8_t* bottomRight = after_.read(pixelAfter(position), scratch_[3]);
        const int count = before_.count();
        uint8_t* __restrict const out = out_;
        const int* const fractions = fractions_;
        if (before_.isTransposed()) {
            for (int i = 0; i < count; ++i)
                out[i] = interpolate(topLeft[i], nextLine[i], along[i], bottomRight[i], lineFraction, fractions[i]);
        } else {
            for (int i = 0; i < count; ++i)
                out[i] = interpolate(topLeft[i], along[i], nextLine[i], bottomRight[i], fractions[i], lineFraction);
        }
        return out;
    }

private:
    static Taps tapsFor(Scratch& scratch, const Plane& luma, const Mapping& mapping, Span span, int (*pixelAt)(int)) {
        return Taps(scratch, luma, mapping.transposed, span.width(),
                    [&](int i) { return pixelAt(mapping.across.position(span.left + i)); });
    }

    static uint8_t interpolate(int topLeft, int topRight, int bottomLeft, int bottomRight, int fractionX,
                               int fractionY) {
        const int upper = (topLeft << 16) + fractionX * (topRight - topLeft);
        const int lower = (bottomLeft << 16) + fractionX * (bottomRight - bottomLeft);
        return uint8_t((upper + fractionY * ((lower >> 16) - (upper >> 16))) >> 16);
    }

    Axis down_;
    Taps before_, after_;
    int* fractions_;
    uint8_t* scratch_[4];
    uint8_t* out_;
};

void resampleBilinear(const RoutineCall& call, uint32_t geometry) {
    StackScratch scratch;
    const Strip strip = stripOf(call, call.conv, geometry, Target::I420, scratch);
    const Mapping centred = Mapping::of(call.conv, geometry, true);
    const ChromaMapping chromaMapping(strip, false);
    strip.forEachSpan([&](Span span) {
        const YuvWriter writer(strip, span, ChromaSite::lastInSource(strip.mapping));
        ChromaReader chroma(strip, chromaMapping, writer.chromaCount(), [&](int i) { return writer.chromaColumn(i); });
        FineBilinearRows luma(scratch, strip.src[0], centred, span);
        for (int y = strip.rect.top; y < strip.rect.bottom; ++y)
            writer.write(y, luma.row(y), writer.takesChromaFrom(y) ? chroma.row(y) : ChromaRow{});
    });
}

}  // namespace
}  // namespace ozve::convert

using namespace ozve::convert;

OZVE_ROUTINE(MC_I420_Bilinear, resampleBilinear(call, 0))
OZVE_ROUTINE(MC_I420_Bilinear_90, resampleBilinear(call, MPP_TURN_90))
OZVE_ROUTINE(MC_I420_Bilinear_270, resampleBilinear(call, MPP_TURN_270))
OZVE_ROUTINE(MC_I420_NV12_Resample, resampleToNv12(call, 0))
OZVE_ROUTINE(MC_I420_NV12_Resample_90, resampleToNv12(call, MPP_TURN_90))
OZVE_ROUTINE(MC_I420_NV12_Resample_270, resampleToNv12(call, MPP_TURN_270))
OZVE_ROUTINE(MC_I420_NV12_NoResample_90, resampleToNv12(call, MPP_TURN_90))
OZVE_ROUTINE(MC_I420_NV12_NoResample, interleaveChroma(call, Target::Nv12))
OZVE_ROUTINE(MC_I420_NV21_NoResampleRotate, interleaveChroma(call, Target::Nv21))
