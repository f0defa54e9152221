#include "web/core/page_translation.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// The text comes back in memory of the module's own heap, which the caller
// frees.
EM_JS(char*, zl_page_text, (const char* context, const char* source), {
  var german = UTF8ToString(source);
  var lookup = Module["zlTranslate"];
  var text = lookup ? lookup(UTF8ToString(context), german) : german;
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
});

namespace zeilade::web {

std::string PageTranslated(const char* context, const char* source,
                           const char* /*disambiguation*/) {
  const std::unique_ptr<char, decltype(&std::free)> text(zl_page_text(context, source), &std::free);
  return text ? std::string(text.get()) : std::string(source);
}

}  // namespace zeilade::web
