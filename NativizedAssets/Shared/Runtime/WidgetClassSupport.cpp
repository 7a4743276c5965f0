/*
 * Keeps a widget class's template objects on the class, gives instances their copies, and
 * recolours labels on hover. AddWidgetClassTemplates and InitializeWidgetFromClassTemplates meet
 * only through MiscConvertedSubobjects, so the first has to run on a class before the second can
 * serve its widgets. Both count positions from the start of that list, which must therefore be
 * empty beforehand.
 */
#include "Shared/Runtime/WidgetClassSupport.h"

#include "CoreUObject/Class.h"
#include "Shared/Runtime/WidgetTreeData.h"
#include "UMG/TextBlock.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetTree.h"

namespace {
constexpr FLinearColor HoverRed{1, 0, 0, 1};
constexpr FLinearColor NormalWhite{1, 1, 1, 1};
}  // namespace

void ColourHoverLabel(FSlateColor& ColourMember, UTextBlock* Label, ELabelHover Hover) {
  ColourMember.SpecifiedColor = Hover == ELabelHover::Hovered ? HoverRed : NormalWhite;
  ColourMember.ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
  // The member is written first because the label gets a copy of it; without a valid label the
  // colour is still stored.
  if (IsValid(Label)) Label->SetColorAndOpacity(FSlateColor(ColourMember));
}

FWidgetClassTemplates AddWidgetClassTemplates(UDynamicClass* Class,
                                              std::initializer_list<const char*> Animations) {
  FWidgetClassTemplates Templates;
  Templates.Tree = NewObject<UWidgetTree>(Class, FName("WidgetTree"), WidgetTreeObjectFlags);
  Class->MiscConvertedSubobjects.push_back(Templates.Tree);
  for (const char* Name : Animations) {
    auto* Animation = NewObject<UWidgetAnimation>(Class, FName(Name), TemplateObjectFlags);
    Class->MiscConvertedSubobjects.push_back(Animation);
    Templates.Animations.push_back(Animation);
  }
  return Templates;
}

void InitializeWidgetFromClassTemplates(UUserWidget* Widget, size_t AnimationCount) {
  auto* Class = Cast<UDynamicClass>(Widget->GetClass());
  // Two animations need three entries, the tree plus two; with fewer, the widget is left
  // uninitialised.
  if (!Class || Class->MiscConvertedSubobjects.size() < 1 + AnimationCount) return;
  TArray<UWidgetAnimation*> Animations;
  for (size_t Position = 1; Position <= AnimationCount; ++Position) {
    // An entry of another type goes in as null, so later animations keep their positions.
    Animations.push_back(Cast<UWidgetAnimation>(Class->MiscConvertedSubobjects[Position]));
  }
  InitializeWidgetFromClass(Widget, Class, false, true,
                            Cast<UWidgetTree>(Class->MiscConvertedSubobjects[0]), Animations, {});
}
