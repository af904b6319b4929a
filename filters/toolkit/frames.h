// The frames walk a band's pixels, so that an effect need not. They own the loops, the channel order, the fourth byte
// and shared chroma, and they work in place. Rows go from top to bottom and pixels from left to right.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/run_io.h"
#include "platform/function_ref.h"

namespace ozve {

using RunFunction = FunctionRef<void(PixelRun&)>;

// Hands `paint` the band's pixels as R, G, B, and writes what it leaves, which must be bytes. A YUV image is converted
// there and back (toRgb, toYuv), and takes its chroma from the first pixel of each block.
void forEachRun(const Band& band, RunFunction paint);

// The same with the image's own samples, unconverted: the frame of the generic forms and of effects made for YUV.
// With ChromaFrom::FirstPixel the two rows of a 4:2:0 block come lower row first, as their chroma must be read twice.
void forEachSampleRun(const Band& band, ChromaFrom chroma, RunFunction paint);

// The two conversions of forEachRun, for an effect that needs a run both as Y, U, V and as colours.
void convertToRgb(PixelRun& run);
void convertToYuv(PixelRun& run);

// Hands `visit` the runs that make up a rectangle, with their samples not yet set. None ends inside a chroma pair.
void forEachRunOf(const MRect& rect, RunFunction visit);

// forEachRun for one stage (see PixelRun::apply).
template <class Stage>
ZVEResult forEachPixel(const Band& band, Stage&& stage) {
    forEachRun(band, [&](PixelRun& run) { run.apply(stage); });
    return ZVE_OK;
}

// The generic pipeline, for one stage over the image's own samples.
template <class Stage>
ZVEResult forEachSample(const Band& band, Stage&& stage) {
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) { run.apply(stage); });
    return ZVE_OK;
}

// forEachPixel for nothing but a lookup: on 24- and 32-bit RGB it needs no unpacking.
ZVEResult applyTables(const Band& band, const ChannelTables& tables);

// The closing mix: fades the destination back towards the source by filterParams.intensity. 24- and 32-bit RGB.
void mixByIntensity(const Band& band);

}  // namespace ozve
