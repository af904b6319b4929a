/* The tone looks: curves, vignettes, glows and colour stages, without textures. */
#ifndef OZVE_EFFECTS_TONE_H
#define OZVE_EFFECTS_TONE_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Every look takes 24- and 32-bit RGB. Unless its group says otherwise it may run in place, and gives the same picture
 * in bands as whole.
 */

/* --- Looks that take no parameters. --- */

/* ZVE_EFFECT_Amaro: pale and bright in the middle, with edges that are violet at the top and dark at the bottom. */
ZVE_API ZVEFilter Amaro_RGB;

/* ZVE_EFFECT_Camera: a faded, reddish print: brown blacks and dull whites. */
ZVE_API ZVEFilter Camera_RGB;

/* ZVE_EFFECT_ChalkBoard: black and white with hard contrast, like chalk on slate. */
ZVE_API ZVEFilter ChalkBoard_RGB;

/* ZVE_EFFECT_ColorBoots: brighter midtones, a little rosy. */
ZVE_API ZVEFilter ColorBoots_RGB;

/* ZVE_EFFECT_ColorEnhance: more contrast and fuller colour. */
ZVE_API ZVEFilter ColorEnhance_RGB;

/* ZVE_EFFECT_CoolChildren: cool and clear, in a round vignette. */
ZVE_API ZVEFilter CoolChildren_RGB;

/* ZVE_EFFECT_Diamond: more contrast, mostly from deeper shadows. */
ZVE_API ZVEFilter Diamond_RGB;

/* ZVE_EFFECT_FreshPlant: very full colour: fiery reds and lush greens in a yellow light. */
ZVE_API ZVEFilter FreshPlant_RGB;

/* ZVE_EFFECT_HandWritten_Section02: hard contrast and burnt-out highlights, in a warm pink cast. */
ZVE_API ZVEFilter HandWritten_Section02_RGB;

/* ZVE_EFFECT_Ice: half the colour gone, under a cold blue. */
ZVE_API ZVEFilter Ice_RGB;

/* ZVE_EFFECT_LitteMonster: bright and colourful, with a trace of teal in the shadows. */
ZVE_API ZVEFilter LitteMonster_RGB;

/* ZVE_EFFECT_Nature: light and soft, with deeper blues. */
ZVE_API ZVEFilter Nature_RGB;

/* ZVE_EFFECT_NewWarmColor: bright, with a yellow-green warmth. */
ZVE_API ZVEFilter NewWarmColor_RGB;

/* ZVE_EFFECT_PemsolColor: bright and pink, with the yellows and greens bleached away. */
ZVE_API ZVEFilter PemsolColor_RGB;

/* ZVE_EFFECT_Polarized_Master: very dark, with deep blues and yellows, as through a polariser. */
ZVE_API ZVEFilter Polarized_Master_RGB;

/* ZVE_EFFECT_ReverseLomo: contrasty and golden, with edges that sink into dark blue. */
ZVE_API ZVEFilter ReverseLomo_RGB;

/* ZVE_EFFECT_RockOn1: a duotone, from dark violet to pale yellow. */
ZVE_API ZVEFilter RockOn1_RGB;

/* ZVE_EFFECT_RockOn2: bright, with orange shadows, lilac midtones and pale blue highlights. */
ZVE_API ZVEFilter RockOn2_RGB;

/* ZVE_EFFECT_W01: a soft matte print with cool shadows. */
ZVE_API ZVEFilter W01_RGB;

/* ZVE_EFFECT_White: brighter all through, with black and white where they were. */
ZVE_API ZVEFilter White_RGB;

/* --- Grainy looks. --- */

/*
 * They take no parameters. The grain starts afresh with each instance and runs on from call to call, so it depends on
 * the rectangles and their order.
 */

/* ZVE_EFFECT_BlackWhite: grainy black and white, warm and a little faded. */
ZVE_API ZVEFilter BlackWhite_RGB;

/* ZVE_EFFECT_GoldenTime: grainy, in the amber light of evening. */
ZVE_API ZVEFilter GoldenTime_RGB;

/* ZVE_EFFECT_SmallFresh: cool and airy: a pale cyan haze, with a fine grain. */
ZVE_API ZVEFilter SmallFresh_RGB;

/* --- Glowing looks. --- */

/* They take no parameters. They compare each pixel with those around it, and need distinct buffers. */

/* ZVE_EFFECT_ClassicalNostalgia: faded and warm, with a wide, soft glow. Its margin is 121 pixels. */
ZVE_API ZVEFilter ClassicalNostalgia_RGB;

/* ZVE_EFFECT_CoolTime: dark and cool, in slate and teal, with a fine glow along the edges. Its margin is 7 pixels. */
ZVE_API ZVEFilter CoolTime_RGB;

/* ZVE_EFFECT_NostalgicFresh: faded, warm and bright, with crisp detail. Its margin is 29 pixels. */
ZVE_API ZVEFilter NostalgicFresh_RGB;

/* --- Looks that are laid over the picture. --- */

/*
 * They take a FilterParamBlock and read its `intensity`: 0 leaves the picture as it is, 100 gives the look, and more
 * exaggerates it.
 */

/* ZVE_EFFECT_BlackWhiteA: a neutral black and white, with light yellows and dark blues. */
ZVE_API ZVEFilter BlackWhiteA_RGB;

/* ZVE_EFFECT_BlackWhiteB: black and white as on infrared film: glowing foliage under a black sky. */
ZVE_API ZVEFilter BlackWhiteB_RGB;

/* ZVE_EFFECT_Monochrome1: black and white, toned steel blue. */
ZVE_API ZVEFilter Monochrome1_RGB;

/* ZVE_EFFECT_N2vscocam: bright, contrasty film with restrained colour. */
ZVE_API ZVEFilter N2vscocam_RGB;

/* ZVE_EFFECT_T1vscocam: faded film: grey blacks, dull whites and little colour. */
ZVE_API ZVEFilter T1vscocam_RGB;

/* ZVE_EFFECT_VintageA: an old print that has turned yellow-green. */
ZVE_API ZVEFilter VintageA_RGB;

/* ZVE_EFFECT_VintageB: an old print with creamy highlights and purple shadows. */
ZVE_API ZVEFilter VintageB_RGB;

/* --- Looks that are faded back afterwards. --- */

/*
 * They take a FilterParamBlock and read its `intensity`, 0 to 100; more counts as 100. The fade reads the source again,
 * so in place they are always at full strength.
 */

/* ZVE_EFFECT_A01: a matte print with deep reds and greenish blacks. */
ZVE_API ZVEFilter A01_RGB;

/* ZVE_EFFECT_SkinTone: lighter, clearer skin: the yellow is taken out of it. */
ZVE_API ZVEFilter SkinTone_RGB;

/* ZVE_EFFECT_VintageC: a print left in the sun: pale and warm, with brown for black. */
ZVE_API ZVEFilter VintageC_RGB;

/* --- Helpers. --- */

/* The grey that ZVE_EFFECT_ChalkBoard gives a colour before its contrast curve. All values are 0 to 255. */
ZVE_API uint32_t ApplyBlackAndWhiteForChalkBoard(uint32_t red, uint32_t green, uint32_t blue);

/*
 * Move the sums of the square boxes of side `side` (odd, 1 to 4095) around the pixels of row `y` down to row y + 1, for
 * pixels of 3 and of 4 bytes. `sums` is three arrays, one after the other and each as long as the context's image is
 * wide, for the first three bytes of a pixel; only the columns of `rect` change. `src` must hold rows y - side / 2 and
 * y + side / 2 + 1. Beyond the left and right edges the edge pixel is repeated. ZVE_ERR_INVALID for a null pointer,
 * another side, or columns outside the image.
 */
ZVE_API ZVEResult UpdateRgbBoxSums24(const EffectCtx* ctx, const MRect* rect, uint32_t* sums, const PlaneRows* src,
                                     int32_t y, int32_t side);
ZVE_API ZVEResult UpdateRgbBoxSums32(const EffectCtx* ctx, const MRect* rect, uint32_t* sums, const PlaneRows* src,
                                     int32_t y, int32_t side);

ZVE_END_DECLS

#endif
