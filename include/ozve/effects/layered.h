/* The layered, compositing and paint looks. */
#ifndef OZVE_EFFECTS_LAYERED_H
#define OZVE_EFFECTS_LAYERED_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
