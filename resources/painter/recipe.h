// All that a family's file of recipes needs. docs/textures.md says how to add one.
#pragma once

#include <string>
#include <vector>

#include "resources/painter/storage.h"
#include "resources/painter/words/brushes.h"
#include "resources/painter/words/canvas.h"
#include "resources/painter/words/fields.h"
#include "resources/painter/words/lights.h"
#include "resources/painter/words/materials.h"
#include "resources/painter/words/shapes.h"

namespace ozve::painter {

struct Recipe {
    std::string name;  // as it is exported
    int width;
    int height;
    Storage storage;
    void (*paint)(Canvas& canvas);
};

using Recipes = std::vector<Recipe>;

// One for each file in recipes/.
Recipes basicRecipes();
Recipes classicRecipes();
Recipes layeredRecipes();
Recipes textureRecipes();
Recipes softlightRecipes();
Recipes geometricRecipes();
Recipes sampleRecipes();

// What a host gives the image engine. None is embedded; each is named for its files, and has their largest size.
Recipes engineRecipes();

}  // namespace ozve::painter
