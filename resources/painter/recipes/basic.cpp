// The textures of the basic effects, declared in <ozve/resources/basic.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

void lomoDarkCorner(Canvas& canvas) { canvas.paint(shade(vignette(0, 1))); }

}  // namespace

Recipes basicRecipes() {
    return {
        {"LomoDarkCornerData", 600, 600, Storage::grey, lomoDarkCorner},
    };
}

}  // namespace ozve::painter
