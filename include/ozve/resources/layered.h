/* The textures and data of the layered and paint looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_LAYERED_H
#define OZVE_RESOURCES_LAYERED_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 256 x 256 RGB: a cool pool of light about mid-grey, upside down. */
ZVE_API extern const uint8_t textureData1[];

/* 32784 bytes: a PKM file of 256 by 256 greys: the level of the row, in soft light by the column. */
ZVE_API extern const uint8_t textureData2[];

/* 3072 bytes: three strips of 256 R, G, B, A entries, for red, green and blue: cool curves. */
ZVE_API extern const uint8_t textureData3[];

/* 3840 bytes: five strips of 256 B, G, R entries: a grade, a glow, contrast, a tint and a finish. */
ZVE_API extern const uint8_t textureData4[];

/* 512 x 512 RGB: an orange pool of light about mid-grey. */
ZVE_API extern const uint8_t textureData5[];

/* 256 x 256 RGBA: the level of the row, in soft light by the column. */
ZVE_API extern const uint8_t textureData6[];

/* 256 x 256 RGB: the level of the row, from orange in the first column to purple in the last. */
ZVE_API extern const uint8_t textureData7[];

/* 1024 bytes: 256 R, G, B, A entries: warm curves. */
ZVE_API extern const uint8_t textureData8[];

/* 1024 bytes: 256 R, G, B, A entries: curves that fade black to purple. */
ZVE_API extern const uint8_t textureData9[];

/* 3072 bytes: three strips as in textureData3: hard contrast. */
ZVE_API extern const uint8_t textureData10[];

/* 256 x 256 RGBA: the level of the row, ever darker towards the last column. */
ZVE_API extern const uint8_t textureData11[];

/* 3072 bytes: three strips as in textureData3: warm, faded curves. */
ZVE_API extern const uint8_t textureData12[];

/* 256 x 256 RGBA: the level of the row, toned for the luma of the column. */
ZVE_API extern const uint8_t textureData13[];

/* 120 x 120 RGBA: a diagonal sheen of gold. */
ZVE_API extern const uint8_t golden_data[];

/* 1280 x 1920 RGBA: a warm flare from the upper left, on black. */
ZVE_API extern const uint8_t flare07_port[];

/* 1280 x 1920 RGBA: a cool flare from the right, on black. */
ZVE_API extern const uint8_t flare08_port[];

/* 225 x 300 RGBA: an amber fog, thickest on the left. */
ZVE_API extern const uint8_t Filter1995Mask[];

/* 150 x 150 RGBA: a light middle and dark corners. */
ZVE_API extern const uint8_t Lomo56Mask[];

/* 600 x 600 RGBA: curtains of green and violet light in the upper half, on night blue. */
ZVE_API extern const uint8_t Aurora_SquareData[];

/* 682 x 1024 RGBA: stains and scratches that gather at the edges, on off-white. */
ZVE_API extern const uint8_t GrungeData[];

/* 500 x 667 RGBA: washes of blue, pink, yellow and green, on a dark ground. */
ZVE_API extern const uint8_t WaterColor_PortraitData[];

/* 480 x 480 RGBA: white paper. */
ZVE_API extern const uint8_t Paper_SquareData[];

/* 120 x 120 RGBA: a glow of amber. */
ZVE_API extern const uint8_t SepiaRedLayer3_Square[];

/* 256 x 256 RGBA: on black, a white triangle from the centre to the bottom edge. */
ZVE_API extern const uint8_t Kaleidoscope2ATexture[];

/* 256 x 256 RGBA: the same to the left edge. */
ZVE_API extern const uint8_t Kaleidoscope2BTexture[];

/* 256 x 256 RGBA: the same to the lower half of the right edge. */
ZVE_API extern const uint8_t Kaleidoscope3ATexture[];

/* 256 x 256 RGBA: the same to the right half of the bottom edge. */
ZVE_API extern const uint8_t Kaleidoscope3BTexture[];

/* 600 x 800 RGBA: pink, violet and blue lights that rise from the bottom, on black. */
ZVE_API extern const uint8_t ColorEffectMask[];

/* 500 x 333 grey: a mask that opens to the right. */
ZVE_API extern const uint8_t MultiExposure62Data1[];

/* 600 x 800 RGBA: a mask that opens to the left. */
ZVE_API extern const uint8_t MultiExposure62Data2[];

/* 444 x 333 RGBA: a mask that opens towards the corners. */
ZVE_API extern const uint8_t MultiExposure62Data3[];

/* 500 x 333 RGBA: a haze from the top, which no look reads. */
ZVE_API extern const uint8_t MultiExposure62Data4[];

/* 500 x 333 RGBA: light for a colour dodge, amber at the upper left and blue at the lower right. */
ZVE_API extern const uint8_t MultiExposure62Data5[];

/* 300 x 400 RGBA: a glow from the left, from orange down to blue. */
ZVE_API extern const uint8_t Geometric75Data1[];

/* 300 x 400 RGBA: three panes of colour. */
ZVE_API extern const uint8_t Geometric75Data2[];

/* 400 x 300 RGBA: a pale wedge and a line across the top left corner. */
ZVE_API extern const uint8_t Geometric75Data3[];

/* 256 x 341 RGBA: in alpha, three slanting strokes. */
ZVE_API extern const uint8_t PaintStrokes02TextureA[];

/* 256 x 341 RGBA: in alpha, one broad stroke. */
ZVE_API extern const uint8_t PaintStrokes02TextureB[];

/* 256 x 341 RGBA: in alpha, a ring in one stroke. */
ZVE_API extern const uint8_t PaintStrokes02TextureC[];

/* 256 x 341 RGBA: in alpha, a cross of two strokes. */
ZVE_API extern const uint8_t PaintStrokes02TextureD[];

/* 450 x 600 RGBA: triangles on 0, with red and blue a little out of register. */
ZVE_API extern const uint8_t GeometricTrianglesMask[];

/* 1200 x 900 RGBA: pale boards. */
ZVE_API extern const uint8_t Wood_85Mask[];

/* 360 x 480 RGBA: broad strokes of light colours, on nothing. */
ZVE_API extern const uint8_t PaintStrokesMask[];

/* 256 x 256 RGBA: a ramp from mauve to slate, a little below mid-grey. */
ZVE_API extern const uint8_t Type02MaskTexture[];

/* 256 x 256 RGBA: a veil of night blue, thickest in the corners. */
ZVE_API extern const uint8_t Type04MaskTexture[];

/* 360 x 360 RGBA: a near-neutral middle and browned corners. */
ZVE_API extern const uint8_t Vintage_30_F_Mask[];

/* 256 x 256 RGBA: a warm glow from the upper left, about mid-grey. */
ZVE_API extern const uint8_t A04Texture[];

/* 310 x 297 RGBA: the brush, a ragged blot; alpha is 0 outside it. */
ZVE_API extern const uint8_t ColorRevealBrushTexture[];

/* 256 x 256 RGB: three black strokes on white: where colour shows without a brush. */
ZVE_API extern const uint8_t ColorRevealBrushTexture2[];

/* 512 x 512 RGBA: warm paper. */
ZVE_API extern const uint8_t WaterColor01MasterSqaureTexture[];

/* 512 x 683 RGBA: a ragged black band across the middle, on white. */
ZVE_API extern const uint8_t WaterColor01MasterMaskTexture[];

/* 512 x 683 RGBA: many strokes of colour, on nothing. */
ZVE_API extern const uint8_t F91_PaintStrokes02MaskTexture[];

ZVE_END_DECLS

#endif
