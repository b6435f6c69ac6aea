#pragma once
// Text files as lists of lines: Windows-1252 on disk, UTF-8 in the program.
// Reading takes CR, LF or CR LF as a line end and does not need one after the
// last line; writing ends every line, the last one included, with CR LF.
#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be read or written. The message is German and names the file.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const std::string &message) : std::runtime_error(message) {}
};

// Whether path names an existing file (a folder is none).
bool FileExists(const std::string &path);
// False for an empty path, otherwise FileExists.
bool FileExistsNonEmpty(const std::string &path);

std::vector<std::string> SplitLines(const std::string &text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string> &lines);

// The file's lines as UTF-8. Throws EFileError when it is missing or unreadable.
std::vector<std::string> ReadTextLines(const std::string &path);

// Writes the lines in Windows-1252, replacing the file. The text goes to a
// temporary file in the same folder that takes the file's place only once it
// is completely on disk, so a failed write leaves the old file as it was.
// Throws EFileError, also for a character Windows-1252 cannot hold or a line
// holding a line break (either would not read back as written); then nothing
// has been touched.
void WriteTextLines(const std::string &path, const std::vector<std::string> &lines);
