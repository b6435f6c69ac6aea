#pragma once
// libical components owned by a unique_ptr, so every way out frees the tree.
#include <libical/ical.h>

#include <memory>

struct TIcalComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using TIcalComponentPtr = std::unique_ptr<icalcomponent, TIcalComponentFree>;

// libical hands out many strings from a ring of temporary buffers that lives
// on after a call. Emptied when an import or export ends, on every way out, so
// nothing of a file stays in memory afterwards.
struct TIcalTemporaryBuffers {
    TIcalTemporaryBuffers() = default;
    TIcalTemporaryBuffers(const TIcalTemporaryBuffers &) = delete;
    TIcalTemporaryBuffers &operator=(const TIcalTemporaryBuffers &) = delete;
    ~TIcalTemporaryBuffers() { icalmemory_free_ring(); }
};

// libical aborts on its own errors when they are "fatal", which depends on how
// it was built; the importer and exporter check every result themselves.
inline void MakeIcalErrorsNonFatal() {
    icalerror_set_errors_are_fatal(0);
}
