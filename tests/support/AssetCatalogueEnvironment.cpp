// The engine installs its asset catalogue before it builds any class. The suites build classes
// without starting the engine too, so the test program installs the repository's catalogue
// first, as the executable's start does; every class then finds its used assets, whatever the
// order in which the suites run.

#include <gtest/gtest.h>

#include "Engine/Engine.h"

namespace {
class FAssetCatalogueEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(FEngine::Get().InstallAssetCatalogue(QUORVELLA_CONTENT_DIR));
  }
};
[[maybe_unused]] ::testing::Environment* const AssetCatalogue =
    ::testing::AddGlobalTestEnvironment(new FAssetCatalogueEnvironment);
}  // namespace
