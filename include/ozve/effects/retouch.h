/* The photographer's kernels: denoising, tilt-shift and the all-in-one photo adjustment. */
#ifndef OZVE_EFFECTS_RETOUCH_H
#define OZVE_EFFECTS_RETOUCH_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
