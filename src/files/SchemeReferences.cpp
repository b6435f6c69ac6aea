#include "SchemeReferences.h"

#include "FileBytes.h"

namespace {
std::string Join(const std::string &folder, const std::string &name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The last part of a path written on this or another system.
std::string FileNameOf(const std::string &reference) {
    const std::string::size_type separator = reference.find_last_of("/\\");
    return separator == std::string::npos ? reference : reference.substr(separator + 1);
}
} // namespace

TResolvedReference ResolveSchemeReference(const std::string &reference,
                                          const std::string &schemePath) {
    TResolvedReference resolved{reference, false};
    if (reference.empty())
        return resolved;
    const std::string folder = FolderOf(schemePath);
    const bool absolute = reference.front() == '/';
    const std::string direct = absolute ? reference : Join(folder, reference);
    if (FileExists(direct)) {
        resolved.Path = direct;
        return resolved;
    }
    const std::string name = FileNameOf(reference);
    const std::string beside = Join(folder, name);
    if (!name.empty() && FileExists(beside)) {
        resolved.Path = beside;
        resolved.FoundByName = true;
        return resolved;
    }
    // Not found anywhere: the warning names the reference as written.
    resolved.Path = absolute ? reference : direct;
    return resolved;
}

std::string FoundByNameMessage(const std::string &reference, const std::string &path) {
    return "Die Schemadatei\r\n" + reference + "\r\nwurde nicht gefunden; verwendet wird\r\n" +
           path + "\r\naus dem Ordner des Kalenderschemas.";
}
