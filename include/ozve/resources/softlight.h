/* The textures and data of the soft-light looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_SOFTLIGHT_H
#define OZVE_RESOURCES_SOFTLIGHT_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 1076 x 737 RGBA: shards of red light, fading out by alpha. */
ZVE_API extern const uint8_t RedPrismMasksTexture[];

/* 1076 x 737 RGBA: the same shards and their neighbours, each in a tint about mid-grey. */
ZVE_API extern const uint8_t RedPrismMasksTexture1[];

/* 1076 x 737 RGBA: the shards' bright edges, on transparency. */
ZVE_API extern const uint8_t RedPrismMasksTexture2[];

/* 900 x 1200 RGBA: grain and dust about mid-grey, darker in the corners. */
ZVE_API extern const uint8_t MonoChrome14Data[];

/* 400 x 300 RGBA: a colour cast from amber to teal, about mid-grey. */
ZVE_API extern const uint8_t A13Data1[];

/* 400 x 300 RGBA: a rose leak from the right, on black. */
ZVE_API extern const uint8_t A13Data2[];

/* 600 x 450 RGBA: a mask that is white about the centre and black in the corners. */
ZVE_API extern const uint8_t A10Data1[];

/* 600 x 600 RGBA: a warm centre and dark teal corners, about mid-grey. */
ZVE_API extern const uint8_t A10Data2[];

/* 600 x 600 RGBA: a mask that is black about the centre and white in the corners. */
ZVE_API extern const uint8_t A10Data3[];

/* 434 x 326 RGB: an amber leak from the top left, on black. */
ZVE_API extern const uint8_t A10Data4[];

/* 860 x 645 RGB: a red leak from the bottom right, on black. */
ZVE_API extern const uint8_t A10Data5[];

/* 600 x 800 RGBA: trails of coloured light, on transparency. */
ZVE_API extern const uint8_t ColorFullLightStreaks84Data1[];

/* 600 x 800 RGBA: the thin coloured haze about those trails. */
ZVE_API extern const uint8_t ColorFullLightStreaks84Data2[];

/* 300 x 400 RGBA: level bands of colour, with slanting cuts. */
ZVE_API extern const uint8_t GeometricHorizontalData[];

/* 480 x 480 RGBA: a colour cast from straw to bottle green, about mid-grey. */
ZVE_API extern const uint8_t Gradient_SquareData[];

/* 640 x 427 RGBA: stains, scratches and cracks, on white. */
ZVE_API extern const uint8_t Glass_SquareData[];

/* 500 x 667 RGBA: uneven fog, on black. */
ZVE_API extern const uint8_t filter1915_data1[];

/* 500 x 667 RGBA: bright scratches and dust, on black. */
ZVE_API extern const uint8_t filter1915_data2[];

/* 500 x 667 RGBA: coarse grain on light grey, darker in the corners. */
ZVE_API extern const uint8_t filter1915_data3[];

/* 500 x 667 RGBA: a projector gate's dark edge, dirt and tram lines, on transparency. */
ZVE_API extern const uint8_t filter1915_data4[];

/* 600 x 400 RGBA: a lens flare from the upper right, on transparency. */
ZVE_API extern const uint8_t flare06_land[];

/* 869 x 652 RGB: a peach leak from the top left, on black. */
ZVE_API extern const uint8_t A11Mask0[];

/* 869 x 652 RGB: a magenta leak from the bottom right, on black. */
ZVE_API extern const uint8_t A11Mask1[];

/* 200 x 150 RGBA: a thin warm haze from above. */
ZVE_API extern const uint8_t A11Mask2[];

/* 200 x 150 RGBA: a colour cast from amber to teal, about mid-grey. */
ZVE_API extern const uint8_t A11Mask3[];

/* 200 x 150 RGBA: dark corners, on transparency. */
ZVE_API extern const uint8_t A11Mask4[];

/* 160 x 44 RGBA: the dark gap between two frames of a film. */
ZVE_API extern const uint8_t A14Mask1[];

/* 160 x 110 RGB: a warm centre and dark teal corners, about mid-grey. */
ZVE_API extern const uint8_t A14Mask2[];

/* 600 x 411 RGBA: brown stains, dust and scratches, on transparency. */
ZVE_API extern const uint8_t A14Mask3[];

/* 150 x 1000 RGBA: the perforated edge of a film, with the picture to its left. */
ZVE_API extern const uint8_t A14Mask4[];

/* 150 x 100 RGBA: a bright centre and black corners. */
ZVE_API extern const uint8_t Lomo57Mask1[];

/* 150 x 100 RGBA: a colour cast from yellow through pink to blue. */
ZVE_API extern const uint8_t Lomo57Mask3[];

/* 150 x 100 RGBA: a warm glow, on transparency. */
ZVE_API extern const uint8_t Lomo57Mask4[];

/* 186 x 140 RGBA: brown corners, on transparency. */
ZVE_API extern const uint8_t VintageHMask1[];

/* 186 x 140 RGBA: a warm glow, on transparency. */
ZVE_API extern const uint8_t VintageHMask2[];

/* 256 x 253 RGBA: slate-blue corners, on transparency. */
ZVE_API extern const uint8_t AmaroInstagramData1[];

/* 256 x 252 RGBA: a pale centre that falls to mid-grey. */
ZVE_API extern const uint8_t AmaroInstagramData2[];

/* 256 x 252 RGBA: a mask that is black about the centre and white in the corners. */
ZVE_API extern const uint8_t AmaroInstagramData3[];

/* 205 x 300 RGBA: the uneven light of a lamp, about mid-grey. */
ZVE_API extern const uint8_t OrangeGelMask[];

/* 200 x 200 RGBA: a pale centre and navy corners. */
ZVE_API extern const uint8_t A08Mask[];

/* 360 x 360 RGBA: a colour cast from peach to lavender, about mid-grey. */
ZVE_API extern const uint8_t A05Mask[];

/* 307 x 306 RGBA: a mask that rises from black at the centre to grey in the corners. */
ZVE_API extern const uint8_t RiseInstagramStep5Curve2Mask[];

/* 307 x 306 RGBA: a mask that is black but for grey in the very corners. */
ZVE_API extern const uint8_t RiseInstagramStep6Curve2BackupMask[];

/* 307 x 306 RGBA: a mask that is black but for grey towards the edges, most at the bottom. */
ZVE_API extern const uint8_t RiseInstagramStep7LayerMask[];

ZVE_END_DECLS

#endif
