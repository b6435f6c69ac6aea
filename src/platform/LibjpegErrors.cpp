#include "LibjpegErrors.h"

#include <QFile>

namespace {
struct TJpegErrorJump {
    jpeg_error_mgr Manager; // first: libjpeg knows only this part
    std::jmp_buf Jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegErrorJump *>(info->err)->Jump, 1);
}

void StayQuiet(j_common_ptr) {}

// The one frame with the setjmp; no C++ object lives in it. Reads the file
// when there is one, otherwise the bytes.
bool Decompress(std::FILE *file, const unsigned char *bytes, unsigned long length, TJpegSteps steps,
                void *context) {
    jpeg_decompress_struct info{};
    TJpegErrorJump errors;
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpBack;
    errors.Manager.output_message = StayQuiet;
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    if (file)
        jpeg_stdio_src(&info, file);
    else
        jpeg_mem_src(&info, bytes, length);
    const bool done = steps(info, context);
    jpeg_destroy_decompress(&info);
    return done;
}
} // namespace

bool DecompressJpegFile(std::FILE *file, TJpegSteps steps, void *context) {
    return file && Decompress(file, nullptr, 0, steps, context);
}

bool DecompressJpegBytes(const unsigned char *bytes, unsigned long length, TJpegSteps steps,
                         void *context) {
    return Decompress(nullptr, bytes, length, steps, context);
}

TCFile::TCFile(const QString &path) : File(std::fopen(QFile::encodeName(path).constData(), "rb")) {}

TCFile::~TCFile() {
    if (File)
        std::fclose(File);
}
