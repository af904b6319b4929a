/* Reading PNG images, and compressing, decompressing and combining ETC1 textures. */
#ifndef OZVE_CODECS_H
#define OZVE_CODECS_H

#include "codecs/etc1.h"
#include "codecs/png.h"

#endif
