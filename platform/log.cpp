/*
 * Passes a printf-style message on to Android's log under one fixed tag; elsewhere the body is
 * empty.
 */
#include "platform/log.h"

#if defined(__ANDROID__)
#include <android/log.h>

#include <cstdarg>
#endif

namespace ozve {

void logDebug([[maybe_unused]] const char* format, ...) {
#if defined(__ANDROID__)
    va_list arguments;
    va_start(arguments, format);
    __android_log_vprint(ANDROID_LOG_DEBUG, "IP", format, arguments);
    va_end(arguments);
#endif
}

}  // namespace ozve
