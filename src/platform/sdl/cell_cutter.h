// SDL's software renderer maps a texture onto a triangle with 32-bit sums that grow with the triangle's area in
// pixels times how far into its texture it reads. A large triangle that reads far into a large page overflows them
// and reads outside the page. Clipped to the target and cut along a grid of small enough cells, the same triangles
// draw the same picture within its limits.
#pragma once

#include <span>
#include <vector>

#include "engine/core/device/graphics.h"

namespace orbwright::platform {

// The side, in target pixels, of the largest square whose triangles the software renderer maps correctly from a
// texture whose longer side has this many pixels.
int SafeCellSide(int textureSide);

// Appends each triangle of the indices, clipped to the target and cut along a grid of cells of this size that starts
// at the target's corner, as separate triangles of three vertices each. Every point keeps the colour and the texture
// coordinates that it had, and an edge that two triangles share is cut at the same points in both. A triangle that
// lies within one cell and the target is passed on as it is; a flat one, or one with a corner that is not finite, is
// left out.
void CutIntoCells(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const Box& target,
                  Vec2 cell, std::vector<DrawList::Vertex>& triangles);

}  // namespace orbwright::platform
