/* The basic effects that read neighbours or move pixels: blurs, reliefs, sketches, mosaics, warps. */
#ifndef OZVE_EFFECTS_SPATIAL_H
#define OZVE_EFFECTS_SPATIAL_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * ZVE_EFFECT_Despeckle takes no parameters: where there is no edge, a pixel becomes the mean of its eight neighbours.
 * Any format but packed 4:2:2; of YUV only the luma changes. It needs distinct buffers.
 */

ZVE_END_DECLS

#endif
