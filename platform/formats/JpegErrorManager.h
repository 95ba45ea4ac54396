#pragma once
// libjpeg's own error manager ends the process on a fatal error. This one
// long-jumps back to the setjmp of the C-style function that runs the library,
// which returns the message code so that C++ code can throw JpegError.
// Only plain C data may live in the frame of that function.

#include <csetjmp>
#include <cstdio>

// jpeglib.h first: its configuration decides which codes jerror.h declares.
#include <jpeglib.h>

#include <jerror.h>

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

// Warnings that mean libjpeg invents pixels: the data ended too soon, the
// image data stops at a marker, cannot be decoded or lost its place between
// restart markers, or a progressive scan contradicts the ones before it. The
// decode would go on with the missing part filled grey; these count as fatal
// errors, as a damaged picture must not pass for a whole one.
inline bool InventsPixels(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION: return true;
    default: return false;
    }
}

// Warnings are not printed. The other warnings (an unknown JFIF revision or
// colour transform, stray bytes between markers, a damaged colour profile,
// odd scan parameters of a sequential file) leave the pixels as coded: such a
// file is unusual but whole, and stays readable.
inline void EmitJpegMessage(j_common_ptr info, int level)
{
    if (level < 0 && InventsPixels(info->err->msg_code))
        JumpOnJpegError(info);
}

inline void OutputNoJpegMessage(j_common_ptr)
{
}

inline jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager* manager)
{
    jpeg_error_mgr* base = jpeg_std_error(&manager->base);
    base->error_exit = JumpOnJpegError;
    base->emit_message = EmitJpegMessage;
    base->output_message = OutputNoJpegMessage;
    manager->code = 0;
    return base;
}
