// SPDX-License-Identifier: GPL-3.0-or-later
// A GUI program in the place of swatchling.exe for the console launcher's
// test: each argument in brackets on a line of standard output, "error" on
// standard error, and the exit status given after --status.
#include <cstdio>
#include <cstdlib>
#include <cwchar>

int wmain(int argc, wchar_t **argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::printf("[%ls]\n", argv[i]);
        if (std::wcscmp(argv[i], L"--status") == 0 && i + 1 < argc)
            status = int(std::wcstol(argv[i + 1], nullptr, 10));
    }
    std::fputs("error\n", stderr);
    return status;
}
