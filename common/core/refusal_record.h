// Refusals of a number library that reached its error callback. The calculator checks every
// argument before the library sees it, so such a refusal means a check is missing; the builds
// for fuzzing (NUMARIX_RECORD_REFUSALS) record them, so that the fuzz targets can tell one from an
// error the calculator meant to show. Other builds record nothing.
#pragma once

#include <mutex>
#include <string>

class RefusalRecord {
  public:
    // Keeps the first refusal since the last Take (later ones are of the same event).
    static void Record(const std::string& what) {
        std::lock_guard<std::mutex> lock(Mutex());
        if (First().empty()) First() = what;
    }
    // The refusal recorded since the last call, or "", and forgets it.
    static std::string Take() {
        std::lock_guard<std::mutex> lock(Mutex());
        std::string what;
        what.swap(First());
        return what;
    }

  private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::string& First() {
        static std::string first;
        return first;
    }
};
