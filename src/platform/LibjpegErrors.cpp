#include "LibjpegErrors.h"

#include <QFile>

namespace {
[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegErrorJump *>(info->err)->Jump, 1);
}

void StayQuiet(j_common_ptr) {}
} // namespace

void UseErrorJump(jpeg_decompress_struct &info, TJpegErrorJump &errors) {
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpBack;
    errors.Manager.output_message = StayQuiet;
}

TCFile::TCFile(const QString &path) : File(std::fopen(QFile::encodeName(path).constData(), "rb")) {}

TCFile::~TCFile() {
    if (File)
        std::fclose(File);
}
