#pragma once
// The XMP metadata packet of a PDF/X-4 file: the same title, dates, programs
// and trapping state as its Info dictionary, the PDF/X version, and the
// document's identity.
#include "PdfInfo.h"

#include <string>

// documentId, instanceId: "uuid:…", new for each file written.
std::string PrintShopXmp(const TPdfInfo &info, const std::string &documentId,
                         const std::string &instanceId);
