#pragma once
// libjpeg reports a broken file through error_exit, which must not return: it
// jumps back to the setjmp of the function that runs the decompressor. That
// function and the steps it runs keep no C++ object with a destructor in their
// own frames, because the jump skips them.
#include <QString>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

// What is done with a decompressor whose source is set: read the header and
// perhaps the pixels. context is the caller's. False ends the run as failed.
using TJpegSteps = bool (*)(jpeg_decompress_struct &info, void *context);

// Runs the steps on a decompressor reading the file or the bytes; a broken
// JPEG ends them with false. Warnings about slightly damaged data are kept
// quiet (the picture is still decoded as far as it goes).
bool DecompressJpegFile(std::FILE *file, TJpegSteps steps, void *context);
bool DecompressJpegBytes(const unsigned char *bytes, unsigned long length, TJpegSteps steps,
                         void *context);

// Closes the file on every way out.
class TCFile {
public:
    explicit TCFile(const QString &path);
    ~TCFile();
    TCFile(const TCFile &) = delete;
    TCFile &operator=(const TCFile &) = delete;
    std::FILE *Get() const { return File; }

private:
    std::FILE *File = nullptr;
};
