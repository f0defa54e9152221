#pragma once

#include <initializer_list>
#include <string>

// Marks a German source text for Qt Linguist's lupdate, which reads the
// catalogue's sources for it; without Qt it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, text, comment) \
  { text, comment }
#endif

namespace zeilade::catalogue {

// How a front end turns a German source text, looked up under `context`,
// (with `disambiguation`, a note that tells two equal German words apart, or
// nullptr) into the player's language, in UTF-8. The window passes Qt Linguist's
// lookup; the command line and tests keep the German. A parameter of this
// type is never named `translate`: lupdate takes a call of that name for
// Qt's own and then skips the marked text inside it.
using Translate = std::string (*)(const char* context, const char* source,
                                  const char* disambiguation);

// The German source text unchanged.
std::string German(const char* context, const char* source, const char* disambiguation);

// A text of the context "texts", where the player's texts are kept, in the
// language of `inLanguage`.
std::string Text(Translate inLanguage, const char* source);

// `pattern` with %1 to %9 replaced by `arguments` in one pass, as Qt's
// multi-argument arg() does: a "%2" inside an argument is never replaced.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> arguments);

}  // namespace zeilade::catalogue
