// The textures of the layered and paint looks, declared in <ozve/resources/layered.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {

Recipes layeredRecipes() { return {}; }

}  // namespace ozve::painter
