/*
 * The textures that the library carries inside itself. Effects decode the ones that they need when they are created;
 * a host has no need to touch them.
 *
 * Each object is read-only, lasts as long as the library is loaded and may be read from any thread. One that is
 * described by a size and a colour type (grey, RGB, RGBA or palette) is a complete PNG file of 8 bits a sample. The
 * others say what they hold. The size of an object's symbol is its length in bytes.
 */
#ifndef OZVE_RESOURCES_H
#define OZVE_RESOURCES_H

#include <ozve/resources/basic.h>
#include <ozve/resources/classic.h>
#include <ozve/resources/geometric.h>
#include <ozve/resources/layered.h>
#include <ozve/resources/softlight.h>
#include <ozve/resources/texture.h>

#endif
