#pragma once
// Where a calendar scheme's references to its holiday and name schemes point.
// A relative reference is taken from the scheme's own folder; a reference
// that is not found there (a scheme copied from another computer keeps paths
// of that computer) is looked for by its file name beside the scheme.
#include <string>

struct TResolvedReference {
    std::string Path;         // the file to read; the reference itself when not found
    bool FoundByName = false; // found beside the scheme, not where the reference said
};

TResolvedReference ResolveSchemeReference(const std::string &reference,
                                          const std::string &schemePath);

// The note for a reference found by its file name, caption "Information".
std::string FoundByNameMessage(const std::string &reference, const std::string &path);
