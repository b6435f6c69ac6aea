#include "PdfEdit.h"

#include "FileBytes.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>
#include <utility>

TPdfEdit::TPdfEdit(const std::string &name) : FName(name), FPdf(std::make_unique<QPDF>()) {
    FPdf->setSuppressWarnings(true);
    FPdf->setAttemptRecovery(false);
}

TPdfEdit::TPdfEdit(TPdfEdit &&) noexcept = default;
TPdfEdit &TPdfEdit::operator=(TPdfEdit &&) noexcept = default;
TPdfEdit::~TPdfEdit() = default;

void TPdfEdit::Fail(const std::string &what) const {
    throw EFileError("Die PDF-Datei\r\n" + FName + "\r\nkann nicht bearbeitet werden: " + what +
                     (what.empty() || what.back() == '.' ? "" : "."));
}

// qpdf goes on past many faults with a warning; each of them is one here.
void TPdfEdit::RefuseWarnings() {
    if (!FPdf->anyWarnings())
        return;
    const std::vector<QPDFExc> warnings = FPdf->getWarnings();
    Fail(warnings.front().what());
}

TPdfEdit TPdfEdit::FromBytes(std::string bytes, const std::string &name) {
    TPdfEdit edit(name);
    edit.FBytes = std::make_unique<const std::string>(std::move(bytes));
    const std::string &kept = *edit.FBytes;
    edit.Change([&](QPDF &pdf) { pdf.processMemoryFile(name.c_str(), kept.data(), kept.size()); });
    return edit;
}

TPdfEdit TPdfEdit::FromFile(const std::string &path) {
    TPdfEdit edit(path);
    edit.Change([&path](QPDF &pdf) { pdf.processFile(path.c_str()); });
    return edit;
}

void TPdfEdit::Change(const std::function<void(QPDF &)> &change) {
    try {
        change(*FPdf);
    } catch (const EFileError &) {
        throw;
    } catch (const std::exception &error) {
        Fail(error.what());
    }
    RefuseWarnings();
}

void TPdfEdit::RequireVersion(const std::string &version) {
    FVersions.push_back(version);
}

std::string TPdfEdit::Bytes() {
    std::string bytes;
    Change([this, &bytes](QPDF &pdf) {
        Pl_String out("PDF", nullptr, bytes);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&out);
        writer.setPreserveEncryption(false);
        writer.setNewlineBeforeEndstream(true);
        for (const std::string &version : FVersions)
            writer.setMinimumPDFVersion(version); // the writer keeps the highest
        writer.write();
    });
    return bytes;
}

void RewritePdfFile(const std::string &path, const std::function<void(TPdfEdit &)> &edit) {
    // Made first, so that a folder that cannot be written is found before the work.
    TStagedFile target(path);
    TPdfEdit pdf = TPdfEdit::FromFile(path);
    edit(pdf);
    target.Write(pdf.Bytes());
    target.Commit();
}
