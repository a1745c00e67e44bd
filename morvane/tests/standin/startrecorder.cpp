// A stand-in for a game the launchers start on Windows (Quake2.exe, glquake.exe, quake.exe):
// copied under the game's name into a test's game directory, it writes how it was started to
// "started.txt" beside itself, in UTF-8: its command line exactly as the system gave it
// (GetCommandLineW), a line end, and its working directory. The file appears whole (it is
// written under another name first). It shows no window.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::wstring record = GetCommandLineW();
    record += L"\n";
    wchar_t directory[MAX_PATH * 4];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, directory);
    record.append(directory, length);

    wchar_t self[MAX_PATH * 4];
    std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH * 4));
    path.erase(path.find_last_of(L'\\') + 1);
    const std::wstring scratch = path + L"started.tmp";
    path += L"started.txt";

    const int size = WideCharToMultiByte(CP_UTF8, 0, record.data(), int(record.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, record.data(), int(record.size()), bytes.data(), size, nullptr,
                        nullptr);
    const HANDLE file = CreateFileW(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok && MoveFileExW(scratch.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
