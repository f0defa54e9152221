/*
 * Picks the error box's wording by the type of the failure being handled, throwing it again to
 * learn that type.
 */
#include "catalogue/error_box_text.h"

#include "catalogue/failure_texts.h"
#include "catalogue/record_error_texts.h"
#include "catalogue/statistics_texts.h"

namespace zeilade::catalogue {
namespace {

std::string CurrentFailure(Translate inLanguage) {
  try {
    throw;
  } catch (const RecordError& error) {
    return RecordErrorText(error, inLanguage);
  } catch (const stats::StatisticsError& error) {
    return StatisticsErrorText(error, inLanguage);
  } catch (...) {
    // The failure is still being handled here, so CurrentFailureText can throw it once more.
    return CurrentFailureText(inLanguage);
  }
}

}  // namespace

std::string ErrorBoxText(Translate inLanguage) {
  return CurrentFailure(inLanguage) + ".";
}

}  // namespace zeilade::catalogue
