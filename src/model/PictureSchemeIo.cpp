#include "PictureSchemeIo.h"

#include "PictureSchemeFile.h"
#include "SchemeReferences.h"

#include <exception>

TReferencedPictures ReadReferencedPictures(const std::string &reference,
                                           const std::string &schemePath,
                                           std::vector<TFileMessage> &messages) {
    TReferencedPictures read{reference, {}, std::nullopt};
    if (reference.empty())
        return read;
    const TResolvedReference resolved = ResolveSchemeReference(reference, schemePath);
    read.Path = resolved.Path;
    std::vector<TFileMessage> notes;
    try {
        read.Pictures = ReadPictureScheme(resolved.Path, notes);
    } catch (const std::exception &) {
        messages.push_back({TMessageKind::Warning,
                            FillMessage(PictureSchemeWarningMessage, resolved.Path), "Warnung"});
        return read;
    }
    if (resolved.FoundByName)
        messages.push_back({TMessageKind::Information, FoundByNameMessage(reference, resolved.Path),
                            "Information"});
    messages.insert(messages.end(), notes.begin(), notes.end());
    return read;
}

namespace {
// Whether the file the design refers to holds its pictures as they are.
bool PicturesAreKept(const TDesign &design) {
    if (design.Files.PictureScheme.empty())
        return false;
    try {
        std::vector<TFileMessage> notes;
        return ReadPictureScheme(design.Files.PictureScheme, notes) == design.Pictures;
    } catch (const std::exception &) {
        return false;
    }
}
} // namespace

void KeepEditedPictures(TDesign &design, const std::string &base) {
    if (design.Pictures.Empty() || PicturesAreKept(design))
        return;
    const std::string target = base + "." + PictureSchemeExtension;
    WritePictureScheme(target, design.Pictures);
    design.Files.PictureScheme = target;
}
