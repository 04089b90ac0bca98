// Every program's start maps none of the libraries that only some files or
// commands need: sounds and videos (Qt Multimedia and the sound server come
// with it), workbooks, databases and archives. Each program runs from a copy
// of its program folder, offscreen, with a home folder of its own; once its
// start is over (it has stopped using the processor, or a few seconds went
// by) its own map of loaded libraries is read, and it is ended.
#include "tests/support/mapped_libraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Loaded on first use only (platform/module.h), never at start.
constexpr const char* kLoadedLate[] = {
    "libQt6Multimedia", "libplatform_media", "libpulse",          // sound and video
    "libfreexl",        "libviewer_workbook",                     // workbooks
    "libmdb",           "libviewer_database",                     // databases
    "libarchive",       "libfiles_archive",                       // RAR listing, extraction, ZIP writing
};

// The suite's programs, one a line in the file the build writes.
std::vector<std::string> programs()
{
    const char* list = std::getenv("SUITE_START_LIST");
    std::vector<std::string> names;
    std::ifstream in(list ? list : "");
    for (std::string name; std::getline(in, name);)
        if (!name.empty())
            names.push_back(name);
    return names;
}

// Processor time the process has used, in clock ticks; -1 when it has gone.
long processorTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto end = text.rfind(')');
    if (end == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

// Held while a program folder is copied and while a program is started: a
// start made while another thread has a copied program open for writing
// would hand that open file to the new process, and starting that program
// would then fail (its file is busy).
std::mutex copyOrStart;

struct Started {
    pid_t pid = -1;
    std::set<std::string> libraries; // after its start
    std::string problem;
};

Started startAndRead(const fs::path& folder, const std::string& program, const fs::path& home)
{
    // Made before the fork: between fork and exec the child only calls what
    // is safe in a process with other threads.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("HOME=", 0) != 0)
            environment.emplace_back(entry);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("HOME=" + home.string());
    std::vector<char*> envp;
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string exe = (folder / program).string();
    char* const argv[] = {const_cast<char*>(exe.c_str()), nullptr};

    Started s;
    {
        const std::lock_guard lock(copyOrStart);
        s.pid = ::fork();
    }
    if (s.pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execve(exe.c_str(), argv, envp.data());
        ::_exit(127);
    }
    if (s.pid < 0) {
        s.problem = "cannot start";
        return s;
    }
    // The start is over once the window system is up and the processor has
    // stayed unused for half a second; a program that keeps drawing is read
    // after five seconds.
    const auto begun = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point up{};
    long ticks = -1;
    auto still = begun;
    for (;;) {
        std::this_thread::sleep_for(20ms);
        const auto now = std::chrono::steady_clock::now();
        int status = 0;
        if (::waitpid(s.pid, &status, WNOHANG) == s.pid) {
            s.pid = -1;
            s.problem = "ended during its start (" +
                        (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                             : "status " + std::to_string(WEXITSTATUS(status))) +
                        ")";
            return s;
        }
        if (up == std::chrono::steady_clock::time_point{}) {
            if (testsupport::hasLibrary(testsupport::mappedLibraries(s.pid), "libqoffscreen"))
                up = now;
            else if (now - begun > 20s) {
                s.problem = "never opened its window system";
                return s;
            }
            continue;
        }
        const long t = processorTicks(s.pid);
        if (t != ticks) {
            ticks = t;
            still = now;
        }
        if (now - still >= 500ms || now - up >= 5s)
            break;
    }
    s.libraries = testsupport::mappedLibraries(s.pid);
    return s;
}

// What is wrong with one program's start; empty when nothing is.
std::string checkStart(const std::string& program)
{
    const char* bin = std::getenv("SUITE_BIN");
    if (!bin)
        return "SUITE_BIN is not set";
    const fs::path source = fs::path(bin) / program;
    if (!fs::is_regular_file(source / program))
        return program + " is not built in " + source.string();

    // A copy of the program folder, so nothing the start writes lands in the build.
    std::string pattern = (fs::temp_directory_path() / "suite_start_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return "no temporary folder";
    const fs::path root(pattern);
    const fs::path folder = root / program, home = root / "home";
    std::error_code ec;
    fs::create_directories(home, ec);
    {
        const std::lock_guard lock(copyOrStart);
        fs::copy(source, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    }

    Started s = ec ? Started{-1, {}, "cannot copy its folder: " + ec.message()} : startAndRead(folder, program, home);
    if (s.pid > 0) {
        ::kill(s.pid, SIGKILL);
        ::waitpid(s.pid, nullptr, 0);
    }
    fs::remove_all(root, ec);

    if (!s.problem.empty())
        return program + " " + s.problem;
    // The map was read whole: the libraries every program uses are in it.
    for (const char* always : {"libQt6Widgets", "libplatform_core"})
        if (!testsupport::hasLibrary(s.libraries, always))
            return program + "'s map lacks " + always;
    std::string wrong;
    for (const char* late : kLoadedLate)
        if (testsupport::hasLibrary(s.libraries, late))
            wrong += program + " maps " + late + " at start\n";
    return wrong;
}

TEST(ProgramStart, NoProgramMapsALibraryThatIsLoadedOnFirstUse)
{
    const auto names = programs();
    ASSERT_GE(names.size(), 40u);
    // Four at a time: each start is mostly waiting for its quiet half second.
    constexpr std::size_t kTogether = 4;
    for (std::size_t first = 0; first < names.size(); first += kTogether) {
        std::vector<std::future<std::string>> running;
        for (std::size_t i = first; i < std::min(names.size(), first + kTogether); ++i)
            running.push_back(std::async(std::launch::async, checkStart, names[i]));
        for (auto& r : running) {
            const std::string wrong = r.get();
            EXPECT_TRUE(wrong.empty()) << wrong;
        }
    }
}

} // namespace
