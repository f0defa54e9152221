#pragma once

#include <string>

namespace zeilade::web {

// The catalogue's Translate for the page: the page's own lookup of a German
// source in its language (the function core.ts hands the module), or the
// German source while the page has given none.
std::string PageTranslated(const char* context, const char* source, const char* disambiguation);

}  // namespace zeilade::web
