#pragma once
// libjpeg reports a broken file through error_exit, which must not return: it
// jumps back to the setjmp of the reading function. Such a function keeps no
// C++ object with a destructor in its own frame, because the jump skips them.
#include <QString>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

struct TJpegErrorJump {
    jpeg_error_mgr Manager; // first: libjpeg knows only this part
    std::jmp_buf Jump;
};

// Errors jump to errors.Jump; warnings about slightly damaged data are kept
// quiet (the picture is still shown as far as it goes).
void UseErrorJump(jpeg_decompress_struct &info, TJpegErrorJump &errors);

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
