/* The textures and data of the classic filters. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_CLASSIC_H
#define OZVE_RESOURCES_CLASSIC_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 256 x 256 RGB: grey, from 252 in the middle to nearly black in the corners. */
ZVE_API extern const uint8_t lomo_mask0[];

/* 256 x 256 RGB: from cream in the middle to dark brown in the corners. */
ZVE_API extern const uint8_t lomo_mask1[];

/* 256 x 256 RGB: a tint about mid-grey, warm at the top and cool at the bottom right. */
ZVE_API extern const uint8_t fleet_data1[];

/* 768 bytes: three curves, as 256 entries of B, G, R. Cross-processed, glowing, pastel and cold. */
ZVE_API extern const uint8_t reversal_data[];
ZVE_API extern const uint8_t softlight_data[];
ZVE_API extern const uint8_t rixi_data[];
ZVE_API extern const uint8_t village_data[];

/* 2304 bytes: three sets of such curves, which fade. Red is read from the first, green from the second, blue from the
 * third. */
ZVE_API extern const uint8_t fleet_data2[];

/* 1024 bytes: three curves, as 256 entries of R, G, B, 255. A grey contrast curve, and a pink grade. */
ZVE_API extern const uint8_t lomo_mask2[];
ZVE_API extern const uint8_t pink_mask3[];

/* 256 bytes: a curve that lifts the shadows and eases the highlights. */
ZVE_API extern const uint8_t ReversalFilmToneCurve[];

/* 256 bytes: the inverses of the curves of rixi_data. */
ZVE_API extern const uint8_t rixi_r[];
ZVE_API extern const uint8_t rixi_g[];
ZVE_API extern const uint8_t rixi_b[];

/* 65536 bytes: a texel blended over a level, at [256 * level + texel]. A full overlay, and a gentler one. */
ZVE_API extern const uint8_t fleet_data3[];
ZVE_API extern const uint8_t pink_mask2[];

/* 65536 bytes: at [256 * level + texel], the input that ZVE_EFFECT_FleetingTime takes nearest to that level. */
ZVE_API extern const uint8_t fleet_r[];
ZVE_API extern const uint8_t fleet_g[];
ZVE_API extern const uint8_t fleet_b[];

/* 65536 bytes: the same for ZVE_EFFECT_SoftPink with strengths of 50 and 48. */
ZVE_API extern const uint8_t softpink_r[];
ZVE_API extern const uint8_t softpink_g[];
ZVE_API extern const uint8_t softpink_b[];

ZVE_END_DECLS

#endif
