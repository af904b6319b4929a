/* The looks that blend layers in soft light, or finish with a hue-band adjustment. */
#ifndef OZVE_EFFECTS_SOFTLIGHT_H
#define OZVE_EFFECTS_SOFTLIGHT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * All take 24- and 32-bit RGB only and, after the first four, a FilterParamBlock. Unless a look says otherwise it may
 * run in place, and bands or tiles add up to the whole picture. Textures are fitted to the whole picture.
 */

/* Looks that take no parameters. */

/* ZVE_EFFECT_ColorOverlay: hard contrast and weak colour under a pale green wash. */
ZVE_API ZVEFilter ColorOverlay_RGB;

/* ZVE_EFFECT_Momento_V1: a bright, rosy print whose whites have dimmed. */
ZVE_API ZVEFilter Momento_V1_RGB;

/* ZVE_EFFECT_New_Fashion: drained of warmth, with a strong steel-blue cast. */
ZVE_API ZVEFilter New_Fashion_RGB;

/* ZVE_EFFECT_Quorlin: very bright and soft, with lilac shadows and glowing reds. */
ZVE_API ZVEFilter Quorlin_RGB;

/*
 * Looks that end by mixing their result with the source, by `intensity` limited to 100. They read no other field. In
 * place there is no source left, and they apply in full.
 */

/* ZVE_EFFECT_A05: light pastels with lifted shadows, and a warm glow. */
ZVE_API ZVEFilter A05_RGB;

/* ZVE_EFFECT_A08: crisp and cool, with a bright centre. */
ZVE_API ZVEFilter A08_RGB;

/* ZVE_EFFECT_A2vscocam: muted and cool, with dark green shadows and no true white. */
ZVE_API ZVEFilter A2vscocam_RGB;

/* ZVE_EFFECT_C01: gentle contrast with cool middle tones, and greens turned towards teal. */
ZVE_API ZVEFilter C01_RGB;

/* ZVE_EFFECT_C1vscocam: vivid and contrasty, with clean whites and deep blues. */
ZVE_API ZVEFilter C1vscocam_RGB;

/* ZVE_EFFECT_Filter1915: a frame of an early film: brown, blotched, scratched and worn at the edges. */
ZVE_API ZVEFilter Filter1915_RGB;

/* ZVE_EFFECT_G3Vscocam: firm contrast, clear skin and deep greens, with the blues muted and turned towards cyan. */
ZVE_API ZVEFilter G3Vscocam_RGB;

/* ZVE_EFFECT_Ice_16: bright and cold, with deep blues. */
ZVE_API ZVEFilter Ice_16_RGB;

/* ZVE_EFFECT_M2_VSCOCAM: tanned shadows; lighter and a little greener than ZVE_EFFECT_M1vscocam. */
ZVE_API ZVEFilter M2_VSCOCAM_RGB;

/* ZVE_EFFECT_N3_VSCOCAM: bleached and bright, with a blush in the highlights. */
ZVE_API ZVEFilter N3_VSCOCAM_RGB;

/* ZVE_EFFECT_OrangeGel: black and white, unevenly lit through an orange gel. */
ZVE_API ZVEFilter OrangeGel_RGB;

/* ZVE_EFFECT_RiseInstagram: a soft golden glow in the middle, falling away to dusky violet corners. */
ZVE_API ZVEFilter RiseInstagram_RGB;

/* ZVE_EFFECT_T3vscocam: a flat, reddish print with neither black nor white. */
ZVE_API ZVEFilter T3vscocam_RGB;

/*
 * Looks that are laid over the source at `intensity` percent, in place too. Above 100 they are exaggerated. They read
 * no other field.
 */

/* ZVE_EFFECT_AmaroInstagram: a bright, warm centre, with plum shadows and faded edges. */
ZVE_API ZVEFilter AmaroInstagram_RGB;

/* ZVE_EFFECT_LomoGraphy57: a plastic lens: a hot centre, dark corners and colours that drift across the frame. */
ZVE_API ZVEFilter LomoGraphy57_RGB;

/* ZVE_EFFECT_M1vscocam: tanned shadows and soft, faded contrast. */
ZVE_API ZVEFilter M1vscocam_RGB;

/* ZVE_EFFECT_S3vscocam: bright and clean, with open middle tones. */
ZVE_API ZVEFilter S3vscocam_RGB;

/* ZVE_EFFECT_VintageH: an old colour print whose shadows have gone plum and whose middle tones pink. */
ZVE_API ZVEFilter VintageH_RGB;

/*
 * Looks in which `intensity` is the strength of some layers only, so that 0 does not give the source back. Above 100
 * those layers are exaggerated, unless it is said to be limited.
 */

/*
 * ZVE_EFFECT_A10: a rich, warm slide, fogged by light from two corners. `intensity`, limited to 100, is the fog's;
 * `mirrorH` swaps the corners.
 */
ZVE_API ZVEFilter A10_RGB;

/*
 * ZVE_EFFECT_A11: a pale, hazy picture with light leaking in at two opposite corners. `intensity` is the leaks';
 * `mirrorH` mirrors them and the haze.
 */
ZVE_API ZVEFilter A11_RGB;

/*
 * ZVE_EFFECT_A13: violet shadows and a faint double image, under a colour cast and a light leak. `intensity`, limited
 * to 100, is that of the last two. It depends on its rectangle: the double image stops 1.5 % of the picture's width
 * short of the right edge.
 */
ZVE_API ZVEFilter A13_RGB;

/*
 * ZVE_EFFECT_A14: a film that has slipped in the gate. The picture, with its fourth byte, rolls down by an eighth; the
 * gap between frames shows along the bottom and, unless the picture is narrower than about 15:16, the perforated edge
 * along the right. `intensity` is that of the edge, the stains and a pink glow in the gap; `mirrorH` takes those to the
 * other side. It needs the whole source and distinct buffers, and depends on its rectangle, whose right side it takes
 * for the film's.
 */
ZVE_API ZVEFilter A14_RGB;

/*
 * ZVE_EFFECT_ColorFullLightSteaks84: black and white, printed out of register in red and cyan, under trails of coloured
 * light. `intensity`, limited to 100, is the trails'. It needs the whole source and distinct buffers, and depends on
 * its rectangle in the last 0.33 % of the picture's width before the right edge.
 */
ZVE_API ZVEFilter ColorFullLightSteaks84_RGB;

/*
 * ZVE_EFFECT_Flare06: strong colours with a blue-violet cast, and the sun in the lens at the upper right. `intensity`
 * is the flare's; `mirrorH` takes it to the left.
 */
ZVE_API ZVEFilter Flare06_RGB;

/*
 * ZVE_EFFECT_GeometricHorizontal77: level stripes that show a second, lower image, all recoloured in bands. `intensity`
 * runs from grey to the full colours. It needs the whole source and distinct buffers.
 */
ZVE_API ZVEFilter GeometricHorizontal77_RGB;

/* ZVE_EFFECT_Monochrome12: grainy black and white with a trace of mauve. `intensity` is the grain's. */
ZVE_API ZVEFilter Monochrome12_RGB;

/* ZVE_EFFECT_Monochrome13: grainy black and white with a trace of olive. `intensity` is the grain's. */
ZVE_API ZVEFilter Monochrome13_RGB;

/* ZVE_EFFECT_Monochrome14: grainy black and white, toned khaki. `intensity`, limited to 100, is the grain's. */
ZVE_API ZVEFilter Monochrome14_RGB;

/* ZVE_EFFECT_OldGlass: the picture behind a stained and scratched pane. `intensity` deepens the stains. */
ZVE_API ZVEFilter OldGlass_RGB;

/*
 * ZVE_EFFECT_PrismMasks: red shards of light, tinted facets and their bright edges. `intensity`, limited to 100, is
 * that of all three. `mirrorH` and `mirrorV` mirror them about the middle of the rectangle, on which it then depends.
 */
ZVE_API ZVEFilter PrismMasks_RGB;

ZVE_END_DECLS

#endif
