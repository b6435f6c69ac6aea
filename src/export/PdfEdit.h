#pragma once
// A PDF opened with qpdf for changes to its structure, then written anew.
// qpdf reads it strictly: a damaged file is refused rather than repaired, since
// a file of ours that needs repair has gone wrong somewhere. Every failure is
// an EFileError whose German message names the file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPDF;

class TPdfEdit {
public:
    // name: the file named in messages. Throws EFileError.
    static TPdfEdit FromBytes(std::string bytes, const std::string &name);
    static TPdfEdit FromFile(const std::string &path);
    TPdfEdit(TPdfEdit &&) noexcept;
    TPdfEdit &operator=(TPdfEdit &&) noexcept;
    ~TPdfEdit();

    const std::string &Name() const { return FName; }
    // Runs change on the document; qpdf's own failures become EFileError.
    void Change(const std::function<void(QPDF &)> &change);
    // The written file will declare at least this version ("1.6"); the
    // highest one asked for counts.
    void RequireVersion(const std::string &version);
    // The changed document as a complete file, never encrypted.
    std::string Bytes();

private:
    explicit TPdfEdit(const std::string &name);
    [[noreturn]] void Fail(const std::string &what) const;
    void RefuseWarnings();

    std::string FName;
    // qpdf reads from it while the document lives; on the heap, so that a
    // move leaves it where it is.
    std::unique_ptr<const std::string> FBytes;
    std::unique_ptr<QPDF> FPdf;
    std::vector<std::string> FVersions;
};

// Opens the file, lets edit change it and puts the result in the file's place
// only when it is completely written (TStagedFile): on any failure the file
// stays as it was. Throws EFileError.
void RewritePdfFile(const std::string &path, const std::function<void(TPdfEdit &)> &edit);
