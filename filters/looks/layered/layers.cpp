/*
 * Makes the film's greys first, because the tones then colour those greys.
 */
#include "filters/looks/layered/layers.h"

namespace ozve::layered {

void Monochrome::operator()(PixelRun& run) const {
    run.apply(film);
    run.apply(tones);
}

}  // namespace ozve::layered
