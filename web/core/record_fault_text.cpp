/*
 * Turns the fault a game still holds from a refused opening into one sentence for the page. A
 * record fault is looked at first, then a file fault, which is rebuilt with the page's file name
 * before the catalogue words it.
 */
#include "web/core/record_fault_text.h"

#include "catalogue/failure_texts.h"
#include "catalogue/record_error_texts.h"

namespace zeilade::web {
namespace {

// The play core reads the page's bytes under no name; the page knows it.
FileError Named(const FileError& error, std::string_view fileName) {
  std::string name(fileName);
  // This kind also carries the size limit, for which the general constructor below has no
  // argument, so it is rebuilt through its own factory.
  if (error.problem() == FileProblem::TooLarge)
    return FileError::TooLarge(error.action(), std::move(name), error.limitBytes());
  return FileError(error.action(), std::move(name), error.systemError(), error.problem(),
                   error.existing());
}

}  // namespace

std::string RecordFaultText(const WebGame& game, std::string_view fileName,
                            catalogue::Translate inLanguage) {
  if (const auto& error = game.recordFault())
    return catalogue::RecordErrorText(*error, inLanguage) + ".";
  if (const auto& error = game.fileFault())
    return catalogue::FileErrorText(Named(*error, fileName), inLanguage) + ".";
  return {};
}

}  // namespace zeilade::web
