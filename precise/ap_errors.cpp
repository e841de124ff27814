/*
 * Turns a caught computing failure into the display's error text; any other exception is rethrown
 * unchanged.
 */
#include "ap_errors.h"

#include <new>

#include "big_number.h"
#include "error_texts.h"

wxString FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BigNumberError& error) {
        return error.failure() == BigFailure::Overflow ? ERROR_OVERFLOW : ERROR_INVALID_INPUT;
    } catch (const std::bad_alloc&) {
        return ERROR_OVERFLOW;
    }
}
