// Moves runs out of and into an image of any layout. The frames are made of these; an effect that reads neighbours or
// moves pixels may use them itself.
//
// A run holds the image's own samples: R, G, B widened to 8 bits with zeros below; Y, U, V with shared chroma repeated;
// or the one plane and two zeros.
#pragma once

#include "effects/core/vocabulary/band.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

// Which of the pixels that share a chroma sample gives it its value.
enum class ChromaFrom {
    FirstPixel,  // the one at even coordinates; a sample whose first pixel is outside the rectangle is left alone
    LastPixel,   // the last one inside the rectangle
};

// Fills the run from its place in `rows`. Columns outside the image repeat the edge column. A row outside the image
// must be within the effect's margin.
void readRun(const EffectCtx& ctx, const PlaneRows& rows, PixelRun& run);

// Writes the low byte of each sample to the run's place in the band's destination, with the source's fourth byte.
void writeRun(const Band& band, const PixelRun& run, ChromaFrom chroma = ChromaFrom::LastPixel);

// The same two for pixels of 8 bits a channel that are not part of an effect's image. `pixels` is the run's first.
// Packing leaves a fourth byte as it is.
void unpackPixels(const uint8_t* pixels, MPixelFormat format, PixelRun& run);
void packPixels(uint8_t* pixels, MPixelFormat format, const PixelRun& run);

// The samples of one pixel; the position is clamped to the image. For sparse reads: a run is far quicker.
Rgb readPixel(const EffectCtx& ctx, const PlaneRows& rows, int x, int y);

}  // namespace ozve
