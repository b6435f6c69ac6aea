#include "FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

// Plain POSIX calls: the temporary file has to reach the disk (fsync) before
// it replaces the old one, which the standard streams cannot promise.

namespace {
constexpr off_t MaxFileSize = 64 * 1024 * 1024; // no file of ours comes near it

std::string Reason(int error) {
    switch (error) {
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case EISDIR:
        return "Der Name bezeichnet einen Ordner";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt";
    case ENOSPC:
        return "Kein Speicherplatz mehr frei";
#ifdef EDQUOT
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
#endif
    case EFBIG:
        return "Die Datei ist zu groß";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird gerade benutzt";
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

[[noreturn]] void ReadFailed(const std::string &path, const std::string &reason) {
    throw EFileError("Die Datei\r\n" + path + "\r\nkann nicht gelesen werden: " + reason + ".");
}

// Closes the descriptor on every way out.
struct TOpenFile {
    explicit TOpenFile(int fd) : Fd(fd) {}
    TOpenFile(const TOpenFile &) = delete;
    TOpenFile &operator=(const TOpenFile &) = delete;
    ~TOpenFile() {
        if (Fd >= 0)
            close(Fd);
    }
    const int Fd;
};

// A folder says so; a named pipe, a device or a socket holds no file of ours.
void RefuseIrregular(const std::string &path, const struct stat &info) {
    if (S_ISDIR(info.st_mode))
        ReadFailed(path, Reason(EISDIR));
    if (!S_ISREG(info.st_mode))
        throw EFileError("Die Datei\r\n" + path + "\r\nist keine gewöhnliche Datei.");
}

// All bytes up to the end; false with errno set on an error or when there are
// more than any file of ours holds (EFBIG).
bool ReadAll(int fd, std::string &bytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (static_cast<off_t>(bytes.size()) > MaxFileSize) {
            errno = EFBIG;
            return false;
        }
    }
}

std::string NameOf(const std::string &path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writing through a link replaces the file it points to, not the link.
std::string ResolveLinks(const std::string &path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(4096, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n <= 0)
            return target;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return target;
}

bool WriteAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

unsigned TempCounter = 0;
} // namespace

void FailWrite(const std::string &path, const std::string &reason) {
    throw EFileError("Die Datei\r\n" + path + "\r\nkann nicht gespeichert werden: " + reason +
                     (reason.empty() || reason.back() == '.' ? "" : "."));
}

std::string FolderOf(const std::string &path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool FileExists(const std::string &path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool SameFile(const std::string &a, const std::string &b) {
    struct stat first {};
    struct stat second {};
    return !a.empty() && !b.empty() && stat(a.c_str(), &first) == 0 &&
           stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::string ReadFileBytes(const std::string &path) {
    // The kind is looked at before opening, so that no device is opened at
    // all, and again on what was opened: O_NONBLOCK lets a named pipe put in
    // between give back at once instead of waiting for a writer.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        ReadFailed(path, Reason(errno));
    RefuseIrregular(path, info);
    const TOpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Fd < 0 || fstat(file.Fd, &info) != 0)
        ReadFailed(path, Reason(errno));
    RefuseIrregular(path, info);
    if (info.st_size > MaxFileSize)
        ReadFailed(path, Reason(EFBIG));
    // O_NONBLOCK means nothing to a regular file: the reads see all of it.
    std::string bytes;
    if (!ReadAll(file.Fd, bytes)) {
        const int error = errno;
        ReadFailed(path, Reason(error));
    }
    return bytes;
}

TStagedFile::TStagedFile(const std::string &path) : FPath(path) {
    if (path.empty())
        FailWrite(path, "Kein Dateiname");
    FTargetPath = ResolveLinks(path);
    struct stat old {};
    const bool replacing = stat(FTargetPath.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        FailWrite(path, Reason(EISDIR));
    // Renaming over a device or a pipe would put a file in its place.
    if (replacing && !S_ISREG(old.st_mode))
        FailWrite(path, "Das ist keine gewöhnliche Datei");

    const std::string folder = FolderOf(FTargetPath);
    for (int attempt = 0; attempt < 100 && FDescriptor < 0; ++attempt) {
        // Cut so that the temporary name stays within the length a name may have.
        FTempPath = folder + "/." + NameOf(FTargetPath).substr(0, 200) + ".tmp" +
                    std::to_string(getpid()) + "-" + std::to_string(TempCounter++);
        FDescriptor = open(FTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FDescriptor < 0 && errno != EEXIST)
            break;
    }
    if (FDescriptor < 0) {
        const int error = errno;
        FTempPath.clear();
        FailWrite(path, Reason(error));
    }
    // The new file keeps the permissions of the one it replaces.
    if (replacing && fchmod(FDescriptor, old.st_mode & 07777) != 0 && errno != EPERM)
        Fail(errno);
}

TStagedFile::TStagedFile(const std::string &path, const std::string &bytes) : TStagedFile(path) {
    Write(bytes);
}

void TStagedFile::Write(const std::string &bytes) {
    if (FWritten)
        throw std::logic_error("TStagedFile::Write: written already");
    if (!WriteAll(FDescriptor, bytes) || fsync(FDescriptor) != 0)
        Fail(errno);
    const int closed = close(FDescriptor);
    FDescriptor = -1;
    if (closed != 0)
        Fail(errno);
    FWritten = true;
}

void TStagedFile::Fail(int error) {
    Discard();
    FailWrite(FPath, Reason(error));
}

TStagedFile::TStagedFile(TStagedFile &&other) noexcept
    : FPath(std::move(other.FPath)), FTargetPath(std::move(other.FTargetPath)),
      FTempPath(std::move(other.FTempPath)), FDescriptor(other.FDescriptor),
      FWritten(other.FWritten) {
    other.FTempPath.clear();
    other.FDescriptor = -1;
}

TStagedFile::~TStagedFile() {
    Discard();
}

void TStagedFile::Discard() {
    if (FDescriptor >= 0)
        close(FDescriptor);
    FDescriptor = -1;
    if (!FTempPath.empty())
        unlink(FTempPath.c_str());
    FTempPath.clear();
}

void TStagedFile::Commit() {
    if (!FWritten)
        throw std::logic_error("TStagedFile::Commit: nothing written");
    if (FTempPath.empty())
        return;
    if (rename(FTempPath.c_str(), FTargetPath.c_str()) != 0) {
        const int error = errno;
        Discard();
        FailWrite(FPath, Reason(error));
    }
    FTempPath.clear();
    // Best effort: the new name itself reaches the disk.
    const int dir = open(FolderOf(FTargetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

void WriteFileBytes(const std::string &path, const std::string &bytes) {
    TStagedFile(path, bytes).Commit();
}
