// Loading cost per item, for the inputs that grow a file far more than the shipped content does:
// one actor with many tags, many actors without a name, many actors whose components share their
// names, and a settings file of many sections. Each runs at 1x, 10x and 100x of its base count;
// "per_item" is the time per tag, actor or section, which stays flat when loading is linear.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/GameUserSettings.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"

namespace {

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path Folder =
      std::filesystem::temp_directory_path() /
      ("quorvella_bench_loading_" + std::to_string(::getpid()));
  return Folder;
}

std::string WriteScratch(const std::string& Name, const std::string& Text) {
  std::filesystem::create_directories(ScratchFolder() / "Config");
  const std::filesystem::path Path = ScratchFolder() / Name;
  std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
  return Path.string();
}

void ReportPerItem(benchmark::State& State, int64_t Items) {
  State.counters["items"] = double(Items);
  State.counters["per_item"] = benchmark::Counter(
      double(Items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Reads the level and spawns it into a world of its own; false when it cannot be read.
bool ReadAndSpawn(const std::string& Path, UWorld*& OutWorld) {
  OutWorld = NewObject<UWorld>(nullptr);
  OutWorld->AddToRoot();
  FLevelDescription Level;
  if (!ReadLevelFile(Path, Level)) return false;
  benchmark::DoNotOptimize(SpawnPlacedActors(*OutWorld, Level).size());
  return true;
}

void FreeWorld(UWorld* World) {
  World->RemoveFromRoot();
  World->CleanupWorld();
  World->MarkPendingKill();
  CollectGarbage();
}

// Loads the level once untimed, so that every run finds the file's names made, whatever the
// number of runs; then times each load, freeing its world outside the timing.
void LoadLevel(benchmark::State& State, const std::string& Path, int64_t Items) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  UWorld* World = nullptr;
  const bool bRead = ReadAndSpawn(Path, World);
  FreeWorld(World);
  if (!bRead) {
    State.SkipWithError("the level was not read");
    return;
  }
  for (auto _ : State) {
    ReadAndSpawn(Path, World);
    State.PauseTiming();
    FreeWorld(World);
    State.ResumeTiming();
  }
  ReportPerItem(State, Items);
}

// Base counts: 100x is the size at which each input was once seen to stall the program.
constexpr int64_t TagsBase = 10'000;
constexpr int64_t UnnamedActorsBase = 1'000;
constexpr int64_t SharedNameActorsBase = 200;
constexpr int64_t SectionsBase = 800;

// A JSON list of Count items, item k written by Item(k).
template <typename TItem>
std::string JsonList(int64_t Count, TItem Item) {
  std::string Text = "[";
  for (int64_t Index = 0; Index < Count; ++Index) Text += (Index ? "," : "") + Item(Index);
  return Text + "]";
}

void BM_LevelOneActorWithManyTags(benchmark::State& State) {
  const int64_t Tags = TagsBase * State.range(0);
  const std::string Text =
      R"({"actors": [{"class": "/Script/Engine.Actor", "name": "tagged", "tags": )" +
      JsonList(Tags, [](int64_t Index) { return "\"t" + std::to_string(Index) + "\""; }) + "}]}";
  LoadLevel(State, WriteScratch("tags.json", Text), Tags);
}

void BM_LevelActorsWithoutAName(benchmark::State& State) {
  const int64_t Actors = UnnamedActorsBase * State.range(0);
  const std::string Text =
      R"({"actors": )" +
      JsonList(Actors,
               [](int64_t) { return std::string(R"({"class": "/Script/Engine.Actor"})"); }) +
      "}";
  LoadLevel(State, WriteScratch("unnamed.json", Text), Actors);
}

void BM_LevelActorsWithSharedComponentNames(benchmark::State& State) {
  const int64_t Actors = SharedNameActorsBase * State.range(0);
  const std::string Text =
      R"({"actors": )" +
      JsonList(Actors,
               [](int64_t Index) {
                 return R"({"class": "/Script/Engine.Actor", "name": "pezzo)" +
                        std::to_string(Index) +
                        R"(", "components": {"Root": {"class": "SceneComponent"},
                "oggetto": {"class": "StaticMeshComponent", "attachTo": "Root"}}})";
               }) +
      "}";
  LoadLevel(State, WriteScratch("shared.json", Text), Actors);
}

// A settings file with the engine's own sections among many others: read at start, then read
// again and written by a save.
void BM_SettingsFileWithManySections(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  const int64_t Sections = SectionsBase * State.range(0);
  std::string Text =
      "[/Script/Engine.GameUserSettings]\nResolutionSizeX=1280\nResolutionSizeY=720\n";
  for (int64_t Index = 0; Index < Sections; ++Index) {
    Text += "[s" + std::to_string(Index) + "]\n";
  }
  const std::string Content = Text;
  auto* Settings = NewObject<UGameUserSettings>(nullptr);
  Settings->AddToRoot();
  Settings->ConfigFilePath = (ScratchFolder() / "Config" / "GameUserSettings.ini").string();
  for (auto _ : State) {
    State.PauseTiming();
    WriteScratch("Config/GameUserSettings.ini", Content);
    State.ResumeTiming();
    Settings->LoadSettings();
    benchmark::DoNotOptimize(Settings->SaveSettings());
  }
  Settings->RemoveFromRoot();
  Settings->MarkPendingKill();
  ReportPerItem(State, Sections);
}

}  // namespace

BENCHMARK(BM_LevelOneActorWithManyTags)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelActorsWithoutAName)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelActorsWithSharedComponentNames)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsFileWithManySections)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(ScratchFolder());
  return 0;
}
