// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling.com, the console launcher beside swatchling.exe. The program is
// a GUI program: cmd does not wait for one, and it has no console to print
// to. cmd finds swatchling.com before swatchling.exe when "swatchling" is
// typed; this starts the .exe of the same name with the same command line
// and the console's standard handles, waits for it and ends with its exit
// status, so that --check, --help and --version print where they were asked
// and the prompt and %ERRORLEVEL% come after them.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

HANDLE g_program = nullptr;

// Ctrl+C, Ctrl+Break and closing the console end the program too, which has
// no console of its own to hear them; the launcher then ends with it.
BOOL WINAPI onControl(DWORD)
{
    if (g_program)
        TerminateProcess(g_program, STATUS_CONTROL_C_EXIT);
    return TRUE;
}

// The command line after the program's own name, as it was typed: passed on
// untouched, so that no quoting is undone and done again.
const wchar_t *argumentsOf(const wchar_t *commandLine)
{
    const wchar_t *p = commandLine;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}

void say(const wchar_t *text)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (GetConsoleMode(error, &written)) {
        WriteConsoleW(error, text, DWORD(wcslen(text)), &written, nullptr);
    } else {
        char bytes[512];
        const int length
            = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, int(sizeof bytes), nullptr, nullptr);
        if (length > 1)
            WriteFile(error, bytes, DWORD(length - 1), &written, nullptr);
    }
}

} // namespace

int wmain()
{
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
        if (length == 0)
            return 1;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const std::size_t dot = program.find_last_of(L'.');
    const std::size_t slash = program.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        program += L".exe";
    else
        program.replace(dot, std::wstring::npos, L".exe");

    std::wstring commandLine = L"\"" + program + L"\"";
    if (const wchar_t *arguments = argumentsOf(GetCommandLineW()); *arguments)
        commandLine += std::wstring(L" ") + arguments;

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
            nullptr, &startup, &process)) {
        say((L"swatchling: cannot start " + program + L"\r\n").c_str());
        return 1;
    }
    CloseHandle(process.hThread);
    g_program = process.hProcess;
    SetConsoleCtrlHandler(onControl, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return int(status);
}
