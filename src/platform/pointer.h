#pragma once

namespace zeilade {

enum class MouseButton { Left, Right, Middle };

}  // namespace zeilade
