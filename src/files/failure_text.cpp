/*
 * Turns the exception in flight into one German line by rethrowing it and letting the first
 * matching handler choose the text.
 */
#include "files/failure_text.h"

#include <exception>
#include <new>
#include <system_error>

#include "files/file_error.h"
#include "model/german_error.h"

namespace zeilade {

std::string CurrentFailureText() {
  try {
    throw;
  } catch (const GermanError& error) {
    return error.what();
  } catch (const std::bad_alloc&) {
    return "Nicht genügend Arbeitsspeicher";
  } catch (const std::system_error& error) {
    // Only in these two categories is the number an errno value; elsewhere the same number means
    // something else.
    if (error.code().category() == std::generic_category() ||
        error.code().category() == std::system_category())
      return "Systemfehler: " + GermanReason(error.code().value());
    return "Unerwarteter Systemfehler";
  } catch (...) {
    return "Unerwarteter Fehler im Programm";
  }
}

}  // namespace zeilade
