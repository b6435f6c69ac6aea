#pragma once
// Text files as lists of lines: Windows-1252 on disk, UTF-8 in the program.
// Reading takes CR, LF or CR LF as a line end and does not need one after the
// last line; writing ends every line, the last one included, with CR LF.
#include "FileBytes.h"

#include <string>
#include <vector>

std::vector<std::string> SplitLines(const std::string &text);

// A file's text as UTF-8: Windows-1252, unless the file starts with a UTF-8
// byte-order mark or is valid UTF-8 with characters beyond ASCII (as another
// editor may have saved it). Throws EFileError for bytes that are no text (a
// NUL byte), naming the file.
std::string TextFromFileBytes(const std::string &path, const std::string &bytes);

// The file's lines as UTF-8 (see TextFromFileBytes). Throws EFileError when it
// is missing, unreadable or no text.
std::vector<std::string> ReadTextLines(const std::string &path);

// Writes the lines in Windows-1252, replacing the file atomically (see
// WriteFileBytes). Throws EFileError, also for a character Windows-1252 cannot hold or a line
// holding a line break (either would not read back as written); then nothing
// has been touched.
void WriteTextLines(const std::string &path, const std::vector<std::string> &lines);
