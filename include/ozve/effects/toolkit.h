/*
 * The pixel functions that the looks are made of. All are pure and may be called from any thread.
 *
 * A blend takes one channel of an upper layer and of a base, 0 to 255, and gives 0 to 255. `alpha` is the layer's own
 * cover, 0 to 255, and `opacity` that of the whole layer, 0 to 1.
 */
#ifndef OZVE_EFFECTS_TOOLKIT_H
#define OZVE_EFFECTS_TOOLKIT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/* Screen, dividing by 256: black over black gives 1. */
ZVE_API uint32_t screenPixel(uint32_t top, uint32_t base);
/* Overlay: multiplies a dark base and screens a light one. */
ZVE_API uint32_t overlayPixel(uint32_t top, uint32_t base);
/* Soft light: 128 leaves the base as it is. */
ZVE_API uint32_t softPixel(uint32_t top, uint32_t base);
/* Multiply, dividing by 256: white over white gives 254. */
ZVE_API uint32_t Multiply(uint32_t top, uint32_t base);
/* The larger, and the smaller. */
ZVE_API uint32_t lighten(uint32_t top, uint32_t base);
ZVE_API uint32_t darken(uint32_t top, uint32_t base);

/* A layer in normal, screen, overlay, soft-light or multiply mode, rounded to nearest; an exact half goes down. */
ZVE_API uint32_t normalPixel(uint32_t top, uint32_t base, uint32_t alpha, float opacity);
ZVE_API uint32_t screenPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity);
ZVE_API uint32_t overlayPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity);
ZVE_API uint32_t softPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity);
ZVE_API uint32_t multiplyPixel(uint32_t top, uint32_t base, uint32_t alpha, float opacity);

/* An opaque layer in screen mode, and in overlay mode, rounded down. */
ZVE_API uint32_t Screen(uint32_t top, uint32_t base, float opacity);
ZVE_API uint32_t alphaPixel(uint32_t top, uint32_t base, float opacity);
/* Overlay with the weight given to the base: 0 is all overlay. */
ZVE_API uint32_t overlayPixelWithOpaqueness(uint32_t top, uint32_t base, float baseWeight);
/* Adds the layer, times the opacity, to the base. */
ZVE_API uint32_t linearReducePixel(uint32_t top, uint32_t base, float opacity);
/* Mixes the layer into the base by `weight`, multiplies the base by that, and mixes the product in by `weight` too. */
ZVE_API uint32_t MergeWithAlpha(uint32_t top, uint32_t base, float weight);

/*
 * Fades `dst` back towards `src` by the `intensity` of the context's FilterParamBlock. It does nothing unless the
 * arguments are those of a sound ZVEFilter call on 24- or 32-bit RGB.
 */
ZVE_API void ApplyIntensityOfFilteredImage(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst,
                                           const PlaneRows* src);

/*
 * The value at (x, y) between four corners: `c10` is the one at (xRange[1], yRange[0]). Outside them it extrapolates,
 * within 0 to 255. Along a range of no extent the first corner holds.
 */
ZVE_API uint8_t BilinearCornerValue(const int32_t xRange[2], const int32_t yRange[2], uint8_t c00, uint8_t c10,
                                    uint8_t c01, uint8_t c11, double x, double y);

/* Repaints a pixel in the colour (r, g, b), keeping its brightness. */
ZVE_API void BlendColorKeepLuma(uint8_t* red, uint8_t* green, uint8_t* blue, uint8_t r, uint8_t g, uint8_t b);

/* The grey of a pixel when each hue has its own weight: 0 gives the smallest channel and 1 the largest. */
ZVE_API uint8_t ApplyBlackAndWhite(double reds, double yellows, double greens, double cyans, double blues,
                                   double magentas, uint8_t red, uint8_t green, uint8_t blue);

/* Repaints a pixel in the tint (r, g, b), each 0 to 255, as bright as that grey. */
ZVE_API void ApplyBlackAndWhiteWithTint(double reds, double yellows, double greens, double cyans, double blues,
                                        double magentas, uint8_t* red, uint8_t* green, uint8_t* blue, int32_t r,
                                        int32_t g, int32_t b);

ZVE_END_DECLS

#endif
