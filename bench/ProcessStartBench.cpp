// Whole-program starts against a hello-world C++ process started the same way (the lower
// bound): the program started at a room as its map, and at the launch menu, each left at once
// by the visitor's "leave". Wall time and the children's CPU time (user and system), each as a
// ratio to the lower bound's and as a share of a 60 Hz frame.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

struct FRunTimes {
  double Wall = 0;
  double Cpu = 0;
};

double ChildrenCpuSeconds() {
  rusage Usage{};
  getrusage(RUSAGE_CHILDREN, &Usage);
  auto Seconds = [](const timeval& Time) { return double(Time.tv_sec) + Time.tv_usec * 1e-6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

// Runs the program to its end with its output thrown away; false when it failed.
bool RunOnce(const std::vector<std::string>& Arguments, FRunTimes& Times) {
  std::vector<char*> Argv;
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const double CpuBefore = ChildrenCpuSeconds();
  const auto Begin = std::chrono::steady_clock::now();
  pid_t Child = 0;
  const bool bSpawned = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  if (!bSpawned || waitpid(Child, &Status, 0) != Child) return false;
  Times.Wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  Times.Cpu += ChildrenCpuSeconds() - CpuBefore;
  return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

std::vector<std::string> ProgramLeavingAt(const std::string& Map) {
  const auto Script = std::filesystem::temp_directory_path() / "quorvella_bench_leave.txt";
  std::ofstream(Script) << "leave\n";
  std::vector<std::string> Arguments{QUORVELLA_APP_PATH};
  if (!Map.empty()) Arguments.push_back(Map);
  for (const std::string& Argument :
       {std::string("--content"), std::string(QUORVELLA_CONTENT_DIR), std::string("--saved"),
        (std::filesystem::temp_directory_path() / "quorvella_bench").string(),
        std::string("--script"), Script.string()}) {
    Arguments.push_back(Argument);
  }
  return Arguments;
}

// Each iteration runs the program and the hello world once, in turn, so that both meet the same
// machine.
void StartThenLeave(benchmark::State& State, const std::string& Map) {
  const std::vector<std::string> Program = ProgramLeavingAt(Map);
  const std::vector<std::string> Hello{QUORVELLA_HELLO_WORLD_PATH};
  FRunTimes ProgramTimes, HelloTimes;
  for (auto _ : State) {
    if (!RunOnce(Program, ProgramTimes)) return State.SkipWithError("quorvella_01 failed");
    if (!RunOnce(Hello, HelloTimes)) return State.SkipWithError("hello_world failed");
  }
  const double Runs = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  State.counters["of_60Hz_frame_%"] = ProgramTimes.Wall / Runs / FrameBudgetSeconds * 100.0;
  State.counters["wall_ratio_to_hello_world"] = ProgramTimes.Wall / HelloTimes.Wall;
  State.counters["cpu_ratio_to_hello_world"] = ProgramTimes.Cpu / HelloTimes.Cpu;
}
BENCHMARK_CAPTURE(StartThenLeave, at_the_double_room, std::string("navigazione01"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(StartThenLeave, at_the_twin_room, std::string("navigazione02"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(StartThenLeave, at_the_launch_menu, std::string())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
