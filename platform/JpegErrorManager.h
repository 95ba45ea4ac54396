#pragma once
// libjpeg's own error manager ends the process on a fatal error. This one
// long-jumps back to the setjmp of the C-style function that runs the library,
// which returns the message code so that C++ code can throw JpegError.
// Only plain C data may live in the frame of that function.

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    int code;
};

inline void JumpOnJpegError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    manager->code = manager->base.msg_code;
    std::longjmp(manager->jump, 1);
}

// Warnings are not printed. Data that ends too soon would be decoded with its
// missing part filled grey; that counts as a fatal error, as a damaged picture
// must not pass for a whole one.
inline void EmitJpegMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        JumpOnJpegError(info);
}

inline void OutputNoJpegMessage(j_common_ptr) {}

inline jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager* manager)
{
    jpeg_error_mgr* base = jpeg_std_error(&manager->base);
    base->error_exit = JumpOnJpegError;
    base->emit_message = EmitJpegMessage;
    base->output_message = OutputNoJpegMessage;
    manager->code = 0;
    return base;
}
