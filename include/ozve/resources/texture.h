/* The textures and data of the texture looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_TEXTURE_H
#define OZVE_RESOURCES_TEXTURE_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 360 x 360 RGBA: laid in soft light by its alpha. Warm at the top left, cool and darker at the bottom right. */
ZVE_API extern const uint8_t A02Step3Mask[];

/* 360 x 360 RGBA: only alpha is read, as how much to brighten. A slanting patch of light. */
ZVE_API extern const uint8_t A02Step4Mask[];

/* 240 x 240 RGBA: laid in soft light by its alpha. Warm and light in the middle, dark at the rim. */
ZVE_API extern const uint8_t A16Mask[];

/* 256 x 342 RGBA: added to the picture with red and blue exchanged. Fog at the edges and dust, on black. */
ZVE_API extern const uint8_t Filter1965Layer2Texture[];

/* 600 x 450 RGBA: laid in soft light by its alpha. Sunlight from the top left corner, which every crop keeps. */
ZVE_API extern const uint8_t filter02_Landscape[];

/* 120 x 120 RGBA: overlaid by its alpha. Violet corners. */
ZVE_API extern const uint8_t filter02_Square[];

/* 256 x 256 RGBA: a grey laid in soft light by its alpha. Bright and clear in the middle, dark and opaque at the rim.
 */
ZVE_API extern const uint8_t GeometricHexagonGradientTexture[];

/* 256 x 256 RGBA: grey and opaque. A white hexagon with a soft edge, on black. */
ZVE_API extern const uint8_t GeometricHexagonMaskTexture[];

/* 256 x 185 RGBA: the opposites of the hues that the picture takes. Opaque bands of blue and green. */
ZVE_API extern const uint8_t GeometricVerticalLayer5Texture[];

/* 512 x 512 RGBA: red is how strongly the ghosts show. Horizontal bars. */
ZVE_API extern const uint8_t Glitch01Texture[];

/* 256 x 256 RGBA: a grey vignette, white in the corners. No look reads it. */
ZVE_API extern const uint8_t MomentoMaskTexture[];

/* 256 x 192 RGBA: red is how much to darken and harden. A vignette. */
ZVE_API extern const uint8_t PolarizedBCMaskTexture[];

/* 256 x 192 RGBA: red is how much to deepen. Strongest at the top. */
ZVE_API extern const uint8_t PolarizedCurveMaskTexture[];

/* 512 x 384 RGBA: laid in soft light. From red through amber to a neutral plum. */
ZVE_API extern const uint8_t RedGelAColorEffectTexture[];

/* 512 x 512 RGBA: screened. Red light from the left, on black. */
ZVE_API extern const uint8_t RedGelAGradientTexture[];

/* 512 x 512 RGBA: laid in soft light. An amber glow and dark corners, about mid-grey. */
ZVE_API extern const uint8_t RedGelALayer11Texture[];

/* 512 x 512 RGBA: only alpha is read, as how much to desaturate. It rises towards the edges. */
ZVE_API extern const uint8_t RedGelAMaskTexture[];

/* 512 x 512 RGBA: overlaid. From scarlet to crimson, a little uneven. */
ZVE_API extern const uint8_t RedGelBTexture[];

/* 120 x 120 RGBA: laid in soft light by its alpha. Cream in the middle, brown at the rim. */
ZVE_API extern const uint8_t SepiaBrownLayer2_Square[];

/* 600 x 600 RGBA: only alpha is read, as how much to bleach. Patches that gather at the edges. */
ZVE_API extern const uint8_t SepiaYellowTextureData[];

/* 600 x 450 RGBA: screened by its alpha. A warm leak and lights out of focus, for a wide picture. */
ZVE_API extern const uint8_t WarmOverlayLayer6Landscape[];

/* 450 x 600 RGBA: the same design for a tall picture. */
ZVE_API extern const uint8_t WarmOverlayLayer6Portrait[];

/* 600 x 600 RGBA: the same design for a square picture. */
ZVE_API extern const uint8_t WarmOverlayLayer6Square[];

/* 180 x 240 RGBA: laid in soft light by its alpha. Mauve, light in the middle and dark at the rim. */
ZVE_API extern const uint8_t WarmOverlayLayer10Portrait[];

/* 256 x 256 RGBA: red is how much to burn in. A vignette. */
ZVE_API extern const uint8_t XProIIInstagramCurveMaskTexture[];

/* 256 x 256 RGBA: overlaid. Gold in the middle, indigo in the corners. */
ZVE_API extern const uint8_t XProIIInstagramLayer2Mask1Texture[];

/* 256 x 256 RGBA: red is the opacity of that overlay. */
ZVE_API extern const uint8_t XProIIInstagramLayer2Mask2Texture[];

ZVE_END_DECLS

#endif
