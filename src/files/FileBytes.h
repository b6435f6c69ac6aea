#pragma once
// Whole files as bytes: reading with a size limit, and replacing a file so that
// a failure never leaves half of it.
#include <stdexcept>
#include <string>

// A file that cannot be read or written. The message is German and names the file.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const std::string &message) : std::runtime_error(message) {}
};

// Whether path names an existing file (a folder is none, nor is an empty path).
bool FileExists(const std::string &path);
// Whether both paths name the same existing file, whatever way they reach it.
bool SameFile(const std::string &a, const std::string &b);

// The file's bytes. Throws EFileError when it is missing, unreadable, no
// regular file (a folder, a named pipe, a device) or larger than any file of
// ours could be. Never waits for a pipe's writer.
std::string ReadFileBytes(const std::string &path);

// The folder of a path ("." for a bare file name), without the last "/".
std::string FolderOf(const std::string &path);

// Replaces the file with the bytes. They go to a temporary file in the same
// folder that takes the file's place only once it is completely on disk, so a
// failed write leaves the old file as it was. A link is followed, and the new
// file keeps the permissions of the one it replaces. Throws EFileError.
void WriteFileBytes(const std::string &path, const std::string &bytes);

// The first half of WriteFileBytes: a temporary file beside the file, made
// before the bytes exist so that a folder that cannot be written is found
// before the work that makes them; Write puts the bytes completely on disk
// under that name, Commit puts them in the file's place. A staged file
// destroyed without Commit is removed, the old file untouched. For writing
// several files that should all be there or none. Throws EFileError; a name
// that is a folder or no regular file (a device, a pipe) is refused.
class TStagedFile {
public:
    explicit TStagedFile(const std::string &path);
    TStagedFile(const std::string &path, const std::string &bytes);
    TStagedFile(TStagedFile &&other) noexcept;
    TStagedFile(const TStagedFile &) = delete;
    TStagedFile &operator=(const TStagedFile &) = delete;
    TStagedFile &operator=(TStagedFile &&) = delete;
    ~TStagedFile();

    // Once; throws std::logic_error when called again.
    void Write(const std::string &bytes);
    // After Write; throws std::logic_error before it.
    void Commit();
    const std::string &Path() const { return FPath; }

private:
    void Discard();
    [[noreturn]] void Fail(int error);

    std::string FPath;
    std::string FTargetPath;
    std::string FTempPath; // empty once committed or removed
    int FDescriptor = -1;  // open from creation until the bytes are written
    bool FWritten = false;
};

// Throws the EFileError of a file that cannot be saved, for the reason given.
[[noreturn]] void FailWrite(const std::string &path, const std::string &reason);
