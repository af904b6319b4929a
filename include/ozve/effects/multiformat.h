/* The classic filters, which run on YUV images as well as on RGB. */
#ifndef OZVE_EFFECTS_MULTIFORMAT_H
#define OZVE_EFFECTS_MULTIFORMAT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
