#pragma once
// A running engine with small furnished worlds for the finish panels: actors with actor tags,
// static meshes with part tags, a panel put on the screen as a marker does, its buttons clicked
// through the hit rule, and the meshes' materials and the change trace read back.

#include <initializer_list>
#include <string>
#include <vector>

#include "CoreUObject/ConvertedClasses.h"
#include "Engine/Actor.h"
#include "Engine/Assets.h"
#include "Engine/ChangeTrace.h"
#include "Engine/StaticMeshComponent.h"
#include "UMG/Button.h"
#include "UMG/GameViewport.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "asset_scene/modelli/FinishPanelWidget.h"
#include "support/EngineFixture.h"

namespace PanelTest {

// Object paths of the ten panel classes.
inline constexpr const char* Armadio =
    "/Game/asset_scene/modelli/armadio/a_armadio_widget.a_armadio_widget_C";
inline constexpr const char* Comodino =
    "/Game/asset_scene/modelli/a_comodino_widget.a_comodino_widget_C";
inline constexpr const char* LettoMatrimoniale =
    "/Game/asset_scene/modelli/a_lettomatrimoniale_widget.a_lettomatrimoniale_widget_C";
inline constexpr const char* LettoSingolo =
    "/Game/asset_scene/modelli/a_lettosingolo_widget.a_lettosingolo_widget_C";
inline constexpr const char* Testata =
    "/Game/asset_scene/modelli/a_testata_widget.a_testata_widget_C";
inline constexpr const char* Generico =
    "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget."
    "cambiomateriale_widget_C";
inline constexpr const char* Portavaligia =
    "/Game/asset_scene/modelli/a_portavaligia_widget.a_portavaligia_widget_C";
inline constexpr const char* Scrivania =
    "/Game/asset_scene/modelli/a_scrivania_widget.a_scrivania_widget_C";
inline constexpr const char* Sedia = "/Game/asset_scene/modelli/a_sedia_widget.a_sedia_widget_C";
inline constexpr const char* Specchiera =
    "/Game/asset_scene/modelli/a_specchiera_widget.a_specchiera_widget_C";

inline constexpr const char* PanelClassPaths[] = {
    Armadio,  Comodino,     LettoMatrimoniale, LettoSingolo, Testata,
    Generico, Portavaligia, Scrivania,         Sedia,        Specchiera,
};

// The widget as a finish panel when it is of one of the ten panel classes; null for any other
// widget (the finish panel's shared code has no class of its own to cast to).
inline UFinishPanelWidget* AsFinishPanel(UObject* Widget) {
  if (!Widget) return nullptr;
  for (const char* Path : PanelClassPaths) {
    if (Widget->IsA(StaticLoadClass(Path))) return static_cast<UFinishPanelWidget*>(Widget);
  }
  return nullptr;
}

// The finish panel on the screen, if any.
inline UFinishPanelWidget* ShownPanel() {
  for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
    if (UFinishPanelWidget* Panel = AsFinishPanel(Widget)) return Panel;
  }
  return nullptr;
}

inline std::string ButtonName(int32 Group, int32 Position) {
  char Name[32];
  std::snprintf(Name, sizeof(Name), "pulsante_oggetto%02dcolore%02d", Group, Position);
  return Name;
}

class FPanelFixture : public EngineTest::FEngineFixture {
 protected:
  // The launch level holds no actor tagged "interazione"; its menu is taken off the screen.
  std::string StartMap() const override { return "avvio"; }

  void SetUp() override {
    FEngineFixture::SetUp();
    FGameViewport::Get().Clear();
    TickFrames(1);
  }

  static AActor* SpawnFurniture(const char* Name,
                                std::initializer_list<const char*> Tags = {"interazione"}) {
    AActor* Actor = World()->SpawnActor(AActor::StaticClass(), {}, {}, {.Name = FName(Name)});
    for (const char* Tag : Tags) Actor->Tags.push_back(FName(Tag));
    return Actor;
  }

  template <typename TComponent = UStaticMeshComponent>
  static TComponent* AddPart(AActor* Actor, const char* Name,
                             std::initializer_list<const char*> Tags) {
    auto* Component = NewObject<TComponent>(Actor, FName(Name));
    for (const char* Tag : Tags) Component->ComponentTags.push_back(FName(Tag));
    return Component;
  }

  // A panel of the class, created for the world with no owning player and put on the screen at
  // z-order 0, as a marker opens it.
  static UFinishPanelWidget* OpenPanel(const char* ClassPath) {
    UClass* Class = StaticLoadClass(ClassPath);
    UFinishPanelWidget* Panel =
        AsFinishPanel(UWidgetBlueprintLibrary::Create(World(), Class, nullptr));
    if (Panel) Panel->AddToViewport(0);
    TickFrames(1);
    return Panel;
  }

  // A finish material by its asset name, from its folder of the maker's range.
  static UMaterialInterface* Material(const std::string& Name) {
    const char* Folder = Name.rfind("ecopelle", 0) == 0 ? "pelle"
                         : Name.rfind("k", 0) == 0      ? "legno"
                                                        : "tinte";
    return Cast<UMaterialInterface>(StaticLoadObject(
        UMaterialInterface::StaticClass(),
        "/Game/asset_scene/materiali/azienda/" + std::string(Folder) + "/" + Name + "." + Name));
  }

  static std::string MaterialName(const UMeshComponent* Mesh, int32 Slot) {
    const UMaterialInterface* Material = Mesh ? Mesh->GetMaterial(Slot) : nullptr;
    return Material ? Material->GetName() : "none";
  }

  // Clicks a button of the shown panels through the hit rule; false when it is not shown.
  static bool ClickButton(int32 Group, int32 Position) {
    const bool bClicked = Click(ButtonName(Group, Position));
    TickFrames(1);
    return bClicked;
  }

  static FChangeTrace& Trace() { return FEngine::Get().GetChangeTrace(); }
  static std::vector<FChange> MaterialChangesSince(uint64 Cursor) {
    std::vector<FChange> Changes;
    for (const FChange& Change : Trace().ReadSince(Cursor)) {
      if (Change.Kind == EChangeKind::Material) Changes.push_back(Change);
    }
    return Changes;
  }
};

}  // namespace PanelTest
