// The kaleidoscope's plane: one equilateral triangle of the picture, mirrored in its edges over and over.
//
// The pattern is made of one rectangular tile, as high as the triangle and one and a half sides wide:
//
//     +----B---------D     the left half, pointing down; ABC, pointing up;
//     |   / \       /|     BDC, pointing down; and the right half, pointing up
//     |  /   \     / |
//     A---------C----+
//
// The right half is half of the source triangle itself. Lengths are in 32768ths of a pixel unless a name says
// otherwise.
#pragma once

#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {

class KaleidoscopeGeometry {
public:
    // Where a pixel of the tile comes from, and which of the tile's triangles holds it.
    struct Origin {
        int xQ10, yQ10;
        bool pointsDown, inLeftHalf, inRightHalf;
    };

    // A position along an axis that repeats.
    struct Fold {
        int period, offset;
    };

    // ZVE_ERR_INVALID unless the triangle lies inside the picture.
    ZVEResult build(const EffectCtx& ctx, const KaleidoScopeParams& params);

    // Of the tile, in pixels.
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    Origin originOf(int column, int row) const;

    // A pixel of the picture, by its distance from the triangle's first edge and by its position along that edge.
    Fold awayFromEdge(int x, int y) const { return fold(firstEdge_.at(x, y), rows_, perRowQ20_); }
    Fold alongEdge(int x, int y) const { return fold(axis_.at(x, y), columns_, perColumnQ20_); }

    // The signed distance from a line.
    struct Line {
        int perX, perY, offset;

        int at(int x, int y) const { return wrapAdd(wrapAdd(offset, y * perY), x * perX); }
    };

    // Finds the point that has given distances from two edges.
    struct Corner {
        Line first, second;
        int perDeterminant, offsetX, offsetY;
    };

private:
    // The reciprocal falls a little short, so just past the start of a period the offset can overshoot the last one.
    static Fold fold(int position, int pixels, int reciprocalQ20) {
        const int whole = int(uint64_t{uint32_t(std::abs(position))} * uint32_t(reciprocalQ20) >> 35);
        const int period = position < 0 ? ~whole : whole;
        return {period, wrapSub(position, wrapMul(period, pixels << 15))};
    }

    int rows_, columns_;
    int perRowQ20_, perColumnQ20_;
    Line firstEdge_, axis_;
    Line ab_, bc_, cd_;
    Corner atVertex0_, atVertex1_, atVertex2_;
};

}  // namespace ozve::multiformat
