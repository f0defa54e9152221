#pragma once

#include <initializer_list>
#include <string>

// Marks a German source text for Qt Linguist's lupdate, which reads the
// catalogue's sources for it; without Qt it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zeilade::catalogue {

// How a front end turns a German source text, looked up under `context`,
// into the player's language, in UTF-8. The window passes Qt Linguist's
// lookup; the command line and tests keep the German. A parameter of this
// type is never named `translate`: lupdate takes a call of that name for
// Qt's own and then skips the marked text inside it.
using Translate = std::string (*)(const char* context, const char* source);

// The German source text unchanged.
std::string German(const char* context, const char* source);

// `pattern` with %1 to %9 replaced by `arguments` in one pass, as Qt's
// multi-argument arg() does: a "%2" inside an argument is never replaced.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> arguments);

}  // namespace zeilade::catalogue
