/*
 * Gives the command line the catalogue's error texts in German, by leaving out the language
 * argument.
 */
#include "cli/failure_text.h"

#include "catalogue/failure_texts.h"
#include "catalogue/statistics_texts.h"
#include "catalogue/system_reason_texts.h"
#include "cli/german_error.h"

namespace zeilade::cli {

std::string SystemReason(int errorNumber) {
  return catalogue::SystemReason(errorNumber);
}

std::string FileErrorText(const FileError& error) {
  return catalogue::FileErrorText(error);
}

std::string CurrentFailureText() {
  try {
    // Throws the handled exception again to sort it by type; with none being handled, this ends in
    // std::terminate.
    throw;
  } catch (const stats::StatisticsError& error) {
    return catalogue::StatisticsErrorText(error);
  } catch (const GermanError& error) {
    return error.what();
  } catch (...) {
    return catalogue::CurrentFailureText();
  }
}

}  // namespace zeilade::cli
