/* Every effect: what it does, its parameter block, and its filters. */
#ifndef OZVE_EFFECTS_H
#define OZVE_EFFECTS_H

#include "effects/adjustments.h"
#include "effects/geometric.h"
#include "effects/layered.h"
#include "effects/multiformat.h"
#include "effects/neighbourhood.h"
#include "effects/point.h"
#include "effects/retouch.h"
#include "effects/softlight.h"
#include "effects/spatial.h"
#include "effects/texture.h"
#include "effects/tone.h"
#include "effects/toolkit.h"

#endif
