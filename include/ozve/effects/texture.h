/* The looks made of texture layers and gradient maps: gels, glitches, overlays, flares. */
#ifndef OZVE_EFFECTS_TEXTURE_H
#define OZVE_EFFECTS_TEXTURE_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Unless a look says otherwise it takes 24- and 32-bit RGB, may run in place, and gives the same picture in bands as
 * whole. One that "lies over the rectangle" places its textures or its figure anew in the rectangle of each call: give
 * it the whole image at once.
 */

/* --- Looks that take no parameters. --- */

/* ZVE_EFFECT_BWSepia: a contrasty black-and-white print in a faint sepia. */
ZVE_API ZVEFilter BWSepia_RGB;

/* ZVE_EFFECT_C02: cool and muted, with blue-grey shadows. */
ZVE_API ZVEFilter C02_RGB;

/* ZVE_EFFECT_Colors: strong colour and glowing reds over indigo shadows. No channel exceeds 233. */
ZVE_API ZVEFilter Colors_RGB;

/*
 * ZVE_EFFECT_GeometricVertical: upright strips in which the picture is doubled by a shifted, magnified or upturned
 * copy, all recoloured in oranges and magentas. It lies over the rectangle, and needs distinct buffers.
 */
ZVE_API ZVEFilter GeometricVertical_RGB;

/* ZVE_EFFECT_GlamourLife: flat and rich, with golden highlights and navy shadows. */
ZVE_API ZVEFilter GlamourLife_RGB;

/*
 * ZVE_EFFECT_Glitch01: bars across the picture in which it slips sideways, with a blue and a pink ghost. It lies over
 * the rectangle, and needs distinct buffers.
 */
ZVE_API ZVEFilter Glitch01_RGB;

/*
 * ZVE_EFFECT_Glitch02: the picture in its fullest colours, with two greyish echoes that drift apart towards the left.
 * It depends on the rectangle's left and right, and needs distinct buffers.
 */
ZVE_API ZVEFilter Glitch02_RGB;

/* ZVE_EFFECT_IzaKaya: as by paper lanterns, bright and yellow with red shadows. */
ZVE_API ZVEFilter IzaKaya_RGB;

/* ZVE_EFFECT_Momento: very bright, soft and rosy. */
ZVE_API ZVEFilter Momento_RGB;

/* ZVE_EFFECT_W02: gently warm and rich, with open shadows. */
ZVE_API ZVEFilter W02_RGB;

/* ZVE_EFFECT_W03: a light wash of peach, with soft brown shadows. */
ZVE_API ZVEFilter W03_RGB;

/* --- Looks that take a FilterParamBlock, and end by mixing their result with the source by its `intensity`. --- */

/* ZVE_EFFECT_A02: cool daylight, with a bright patch as from a window. */
ZVE_API ZVEFilter A02_RGB;

/* ZVE_EFFECT_A16: dark, with green shadows, and lit warmly in the middle. */
ZVE_API ZVEFilter A16_RGB;

/* ZVE_EFFECT_BlueGel_A: a pale monochrome, purple in the shadows and teal in the highlights. */
ZVE_API ZVEFilter BlueGel_A_RGB;

/* ZVE_EFFECT_F2Vscocam: a matte film, with grey blacks, cool midtones and quiet cyans. */
ZVE_API ZVEFilter F2Vscocam_RGB;

/* ZVE_EFFECT_Filter02: saturated and hazy, with sunlight from the top left. */
ZVE_API ZVEFilter Filter02_RGB;

/* ZVE_EFFECT_Filter1965: a colour print from an old album, fogged at the edges. It lies over the rectangle. */
ZVE_API ZVEFilter Filter1965_RGB;

/* ZVE_EFFECT_LensFlare_44: as against the light, bright, hard, bluish and half drained of colour. */
ZVE_API ZVEFilter LensFlare_44_RGB;

/* ZVE_EFFECT_N1Vscocam: a bright film, airy and cool, with deep reds that stand out. */
ZVE_API ZVEFilter N1Vscocam_RGB;

/* ZVE_EFFECT_Polarized: a deeper sky, and richer blues and greens. It lies over the rectangle. */
ZVE_API ZVEFilter Polarized_RGB;

/*
 * ZVE_EFFECT_RedGelA: red and amber light washing over a faded picture from the left. `mirrorH` and `mirrorV` turn the
 * light round. It lies over the rectangle.
 */
ZVE_API ZVEFilter RedGelA_RGB;

/* ZVE_EFFECT_RedGelB: the picture in its own colours, through a thin red gel. */
ZVE_API ZVEFilter RedGelB_RGB;

/* ZVE_EFFECT_SepiaBrown: a brown-toned black-and-white print, unevenly lit. */
ZVE_API ZVEFilter SepiaBrown_RGB;

/* ZVE_EFFECT_Sepia_Yellow: a yellowed colour print, bleached in patches. */
ZVE_API ZVEFilter Sepia_Yellow_RGB;

/* ZVE_EFFECT_Test02: pastel tones with no true black or white, leaning to cyan. */
ZVE_API ZVEFilter Test02_RGB;

/*
 * ZVE_EFFECT_XProIIInstagram: cross-processed film, hard, golden, blue in the shadows and burnt in at the corners. It
 * lies over the rectangle.
 */
ZVE_API ZVEFilter XProIIInstagram_RGB;

/* ZVE_EFFECT_YellowGel: a monochrome in strong yellow. */
ZVE_API ZVEFilter YellowGel_RGB;

/* --- Looks that take a FilterParamBlock, and give its `intensity` (limited to 100) a meaning of their own. --- */

/*
 * ZVE_EFFECT_PurpleOverlay and ZVE_EFFECT_WarmOverlay: a monochrome in plum, or in amber, with lights screened over it.
 * `intensity` is the opacity of the lights alone; `mirrorH` and `mirrorV` turn them round.
 */
ZVE_API ZVEFilter PurpleOverlay_RGB;
ZVE_API ZVEFilter WarmOverlay_RGB;

/*
 * ZVE_EFFECT_GeometricHexagon: the picture, pale and bluish, seen through a hexagon cut in `overlay`. `intensity` says
 * how strongly it shows there. The look lies over the rectangle.
 *
 * `overlay` is only read. It holds pixels laid out like the image's, whatever its `format` says, and has exactly the
 * rectangle's size. If it is missing, has another size, no pixels or too short a pitch, nothing is written: the filter
 * gives ZVE_ERR_INVALID, and ZVEProcess ZVE_ERR_UNSUPPORTED.
 */
ZVE_API ZVEFilter GeometricHexagon_RGB;

/* --- A look with a block of its own. --- */

/*
 * ZVE_EFFECT_ColorGradient: a rainbow multiplied into a brightened picture. The hue goes once round the wheel from the
 * bottom right corner to the top left one. It runs on 24-bit RGB, NV21 and I420.
 */
typedef struct ColorGradientParams {
    int32_t hueOffset; /* at the bottom right corner, in degrees of any size: 0 is red and 120 green */
} ColorGradientParams;
ZVE_API ZVEFilter ColorGradient_RGB24;
ZVE_API ZVEFilter ColorGradient_NV21;
ZVE_API ZVEFilter ColorGradient_I420;

ZVE_END_DECLS

#endif
