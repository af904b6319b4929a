#pragma once

#include "convert/compiler/state.h"

namespace ozve::convert {

// A 4x4 block of one destination plane, gathered in a register for each of its rows.
class PlaneBlock {
public:
    PlaneBlock(const std::array<Reg, 4>& rows, int component, MDyConvState* state)
        : rows_(rows), component_(component), state_(state) {}

    // Whether the pixels of a row or a column of the block give samples: of a group, the first does.
    bool takesRow(int row) const { return row % state_->y.dstSubOf(component_) == 0; }
    bool takesColumn(int column) const { return column % state_->x.dstSubOf(component_) == 0; }

    // How the sample of a pixel is put in its place.
    struct Place {
        Reg reg;
        int pos, op;
    };
    Place placeOf(int row, int column);

    void put(Reg sample, int row, int column);

    // Stores the block, and moves `pointer` on.
    void store(Reg pointer, Reg pitch) const;

private:
    std::array<Reg, 4> rows_;
    int component_;
    MDyConvState* state_;
    Gathering gathering_;
};

}  // namespace ozve::convert
