#pragma once
// Text files as lists of lines: Windows-1252 on disk, UTF-8 in the program.
// Reading takes CR, LF or CR LF as a line end and does not need one after the
// last line; writing ends every line, the last one included, with CR LF.
#include "FileBytes.h"

#include <string>
#include <vector>

std::vector<std::string> SplitLines(const std::string &text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string> &lines);

// The file's lines as UTF-8. Throws EFileError when it is missing or unreadable.
std::vector<std::string> ReadTextLines(const std::string &path);

// Writes the lines in Windows-1252, replacing the file atomically (see
// WriteFileBytes). Throws EFileError, also for a character Windows-1252 cannot hold or a line
// holding a line break (either would not read back as written); then nothing
// has been touched.
void WriteTextLines(const std::string &path, const std::vector<std::string> &lines);
