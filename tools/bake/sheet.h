// An SVG file of sprites. The format is in docs/assets.md.
#pragma once

#include "bake/picture.h"
#include "bake/support.h"

namespace orbwright::bake {

// These throw DataError.
std::string AtlasOf(const SourceFile& sheet);
std::vector<Picture> RenderSheet(const SourceFile& sheet, const SourceFile& shared);

// The pictures with their names, on a mid-tone ground, for looking at.
void WriteContactSheet(const std::vector<Picture>& pictures, const fs::path& file);
// One picture alone, at its own size, as for the game's icon.
void WritePicture(const Picture& picture, const fs::path& file);

}  // namespace orbwright::bake
