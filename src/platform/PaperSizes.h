#pragma once
// The papers of the program: the built-in PDF printer's choice, and every
// paper Qt knows by its key ("A4", "JisB5") or by a name a user would type.
#include <QPageSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The papers the built-in PDF printer offers, A4 first.
const std::vector<QPageSize::PageSizeId> &BuiltInPdfPapers();

// The paper of a key as PaperKey gives it; none for an unknown key.
std::optional<QPageSize::PageSizeId> PaperOfKey(const std::string &key);
std::string PaperKey(QPageSize::PageSizeId id);

// "A4 (210 × 297 mm)"
QString PaperText(QPageSize::PageSizeId id);
