/* The textures and data of the geometric looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_GEOMETRIC_H
#define OZVE_RESOURCES_GEOMETRIC_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 512 x 512 RGBA: a white shard on black. */
ZVE_API extern const uint8_t ShardsBWLayer3Texture[];
ZVE_API extern const uint8_t ShardsBWLayer2Texture[];
ZVE_API extern const uint8_t ShardsBWCopy2Texture[];
ZVE_API extern const uint8_t ShardsBWLayer4Texture[];
ZVE_API extern const uint8_t ShardsBWLayer7Texture[];

/* 512 x 512 RGBA: a sliver of grey light, cut out by its alpha. */
ZVE_API extern const uint8_t ShardsBWLayer6Texture[];
ZVE_API extern const uint8_t ShardsBWLayer8Texture[];
ZVE_API extern const uint8_t ShardsBWLayer5Texture[];

/* 512 x 512 RGBA: cracked glass, nearly white. */
ZVE_API extern const uint8_t ShardsBWLayer9Texture[];

/* 341 x 256 RGBA: a white shard on black. */
ZVE_API extern const uint8_t ShardsInvertTextureLayer1[];
ZVE_API extern const uint8_t ShardsInvertTextureLayer2[];
ZVE_API extern const uint8_t ShardsInvertTextureLayer3[];
ZVE_API extern const uint8_t ShardsInvertTextureLayer4[];
ZVE_API extern const uint8_t ShardsInvertTextureLayer5[];
ZVE_API extern const uint8_t ShardsInvertTextureLayer6[];

/* 256 x 256 RGBA: facets about mid-grey, darker in the corners. */
ZVE_API extern const uint8_t ShardsInvertTextureLayer7[];

/* 256 x 256 RGBA: from amber at the top left to slate blue. */
ZVE_API extern const uint8_t ShardPrismGradientTexture[];

/* 256 x 256 RGBA: a white band in the bottom quarter, and the gap that is cut out of it, on black. */
ZVE_API extern const uint8_t ShardPrismMask01Texture[];
ZVE_API extern const uint8_t ShardPrismMask02Texture[];

/* 512 x 512 RGBA: two rainbow beams across mid-grey facets. */
ZVE_API extern const uint8_t ShardPrismPrismTexture[];

/* 512 x 512 RGBA: a tilted white square, or the corner of one, on black. */
ZVE_API extern const uint8_t ShardPrismSquare01Texture[];
ZVE_API extern const uint8_t ShardPrismSquare02Texture[];
ZVE_API extern const uint8_t ShardPrismSquare03Texture[];
ZVE_API extern const uint8_t ShardPrismSquare04Texture[];
ZVE_API extern const uint8_t ShardPrismSquare05Texture[];
ZVE_API extern const uint8_t ShardPrismSquare06Texture[];

/* 500 x 500 RGBA: white, whose alpha grows towards the corners. */
ZVE_API extern const uint8_t filter14_data[];

/* 500 x 500 RGBA: amber light from the upper left. */
ZVE_API extern const uint8_t filter14_data1[];

/* 500 x 500 RGBA: uneven brown edges around a clear middle. */
ZVE_API extern const uint8_t filter14_data2[];

/* 500 x 500 RGBA: from sky blue at the top to tan. */
ZVE_API extern const uint8_t filter05_data[];

/* 500 x 500 RGBA: a warm, bright middle and dark blue corners. */
ZVE_API extern const uint8_t filter05_data1[];

/* 150 x 150 RGBA: black corners around a clear middle. */
ZVE_API extern const uint8_t Lomo55BlackMask[];

/* 250 x 167 RGBA: a warm middle that falls to black. */
ZVE_API extern const uint8_t Lomo58Mask[];

/* 150 x 150 RGBA: from white at the centre to black in the corners. ZVE_EFFECT_Square computes its own. */
ZVE_API extern const uint8_t SquareMask[];

/* 480 x 480 RGBA: a grey-green wash from the left. */
ZVE_API extern const uint8_t MaskGreen[];

/* 480 x 480 RGBA: a pale violet middle that darkens towards the corners. */
ZVE_API extern const uint8_t MaskBlack[];

/* 1200 x 1200 palette: a glowing five-pointed star on 0. */
ZVE_API extern const uint8_t NeonMask2[];

/* 786432 bytes: 512 rows of 512 texels as B, G, R; warm light from the left edge, fading to black. */
ZVE_API extern const uint8_t LightLeakTexture[];

ZVE_END_DECLS

#endif
