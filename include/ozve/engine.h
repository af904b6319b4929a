/* Whole images: the engine and its modes, texture blends, resizing and turning. */
#ifndef OZVE_ENGINE_H
#define OZVE_ENGINE_H

#include "engine/blends.h"
#include "engine/geometry.h"
#include "engine/modes.h"
#include "engine/rotation.h"

#endif
