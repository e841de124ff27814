// The error texts the arbitrary-precision calculator writes as the whole display text.
#pragma once

extern const char* const kErrorDivideByZero;
extern const char* const kErrorUndefined;
extern const char* const kErrorInvalidInput;
extern const char* const kErrorOverflow;
extern const char* const kErrorFunctionFailed;
