#include "ap_errors.h"

#include <new>

#include "ap_engine.h"
#include "bignum/big_number.h"

const char* const kErrorDivideByZero = "ERROR: CANT DIVIDE BY 0";
const char* const kErrorUndefined = "ERROR: UNDEFINED";
const char* const kErrorInvalidInput = "ERROR: INVALID INPUT";
const char* const kErrorOverflow = "ERROR: OVERFLOW";
const char* const kErrorFunctionFailed = "ERROR: FUNCTION FAILED";

wxString FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BigNumberError& error) {
        return error.failure() == BigFailure::Overflow ? kErrorOverflow : kErrorInvalidInput;
    } catch (const std::bad_alloc&) {
        return kErrorOverflow;
    }
}
