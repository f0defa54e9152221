#pragma once

#include <string_view>

#include "verdict/verdict.h"

namespace zeilade::web {

// A verdict's kind as the page names it, by name and not by place: a kind
// added to the verdict must not shift the others.
inline const char* KindName(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Off:
      return "off";
    case VerdictKind::Checking:
      return "checking";
    case VerdictKind::Thinking:
      return "thinking";
    case VerdictKind::Winnable:
      return "winnable";
    case VerdictKind::Lost:
      return "lost";
    case VerdictKind::Won:
      return "won";
    case VerdictKind::Undecided:
      break;
  }
  return "undecided";
}

// The kind the page names; an unknown name is undecided, never lost.
inline VerdictKind KindByName(std::string_view name) {
  for (const VerdictKind kind : {VerdictKind::Off, VerdictKind::Checking, VerdictKind::Thinking,
                                 VerdictKind::Winnable, VerdictKind::Lost, VerdictKind::Won})
    if (name == KindName(kind)) return kind;
  return VerdictKind::Undecided;
}

}  // namespace zeilade::web
