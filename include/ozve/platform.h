/* The library's platform layer, which a host may use too. */
#ifndef OZVE_PLATFORM_H
#define OZVE_PLATFORM_H

#include "platform/code_area.h"
#include "platform/memory.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "platform/threads.h"

#endif
