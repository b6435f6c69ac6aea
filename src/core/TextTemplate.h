#pragma once
// Texts the user writes with a placeholder "%s" for a value filled in later,
// such as the week-number text "%s. Woche".
#include <string>

// Whether the template holds the placeholder "%s" (exact case).
bool HasTemplatePlaceholder(const std::string &pattern);

// Every "%s" replaced by value; everything else, any other "%" included, stays
// as typed. The template is user text, so it is never read as a format string.
std::string FillTextTemplate(const std::string &pattern, const std::string &value);
