// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling.com beside a stand-in swatchling.exe (a GUI program): what the
// program prints arrives on the launcher's own standard output and error,
// its arguments arrive as typed, and the launcher ends with its status. The
// stand-in writes text as Windows programs do, lines ending in CR LF.
#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

struct LauncherRun
{
    DWORD status = 0;
    std::string out;
    std::string err;
};

std::string readAll(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

// The launcher with the command line tail given, its output read from pipes
// once it has ended (the outputs are far smaller than a pipe holds).
LauncherRun runLauncher(const std::wstring &arguments)
{
    LauncherRun run;
    SECURITY_ATTRIBUTES inherit {sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 1 << 16));
    EXPECT_TRUE(CreatePipe(&errRead, &errWrite, &inherit, 1 << 16));
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::wstring commandLine = L"\"" SWATCHLING_LAUNCHER L"\" " + arguments;
    PROCESS_INFORMATION process {};
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
        nullptr, nullptr, &startup, &process);
    EXPECT_TRUE(started) << GetLastError();
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started) {
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
        GetExitCodeProcess(process.hProcess, &run.status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    run.out = readAll(outRead);
    run.err = readAll(errRead);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return run;
}

TEST(ConsoleLauncher, PassesTheCommandLineTheOutputAndTheStatus)
{
    struct Case
    {
        const char *name;
        std::wstring arguments;
        DWORD status;
        std::string out;
    };
    const Case cases[] = {
        {"no arguments", L"", 0, ""},
        {"a check that fails", L"--check page.html --status 1", 1,
            "[--check]\r\n[page.html]\r\n[--status]\r\n[1]\r\n"},
        {"quoted words and an empty argument", L"\"two words\" \"\" --status 2", 2,
            "[two words]\r\n[]\r\n[--status]\r\n[2]\r\n"},
        {"a status beyond a byte", L"--status 300", 300, "[--status]\r\n[300]\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LauncherRun run = runLauncher(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "error\r\n");
    }
}

} // namespace
