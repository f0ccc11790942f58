#pragma once
// The app's icon, square, `size` pixels a side.
#include "content/assetgen/canvas.hpp"

namespace assetgen {

Canvas PaintIcon(int size);

}  // namespace assetgen
