/*
 * Keeps the on-screen user widgets sorted by z-order and turns pointer input into button events.
 * Hit tests, listings and lookups share ArrangeWidgets, which rebuilds one cached flat list of
 * placed widgets when it is stale. A hit test walks that list from its end, then climbs parent
 * indexes to a button. The hovered and pressed buttons are weak pointers kept between calls, so
 * one freed meanwhile reads as null. Event handlers run inside the pointer methods and may change
 * the screen, so the order of stores, checks and broadcasts matters there.
 */
#include "UMG/GameViewport.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/ChangeTrace.h"
#include "Engine/Engine.h"
#include "UMG/Button.h"
#include "UMG/TextBlock.h"
#include "UMG/UserWidget.h"

namespace {
// The layout is this tall at any valid resolution: 2560x1440 pixels give a scale of 1.333 and a
// layout of 1920x1080.
constexpr float ReferenceHeight = 1080.0f;

void Broadcast(const FMulticastScriptDelegate& Event) {
  Event.ProcessMulticastDelegate(nullptr);
}
}  // namespace

void FGameViewport::AddWidget(UUserWidget* Widget, int32 ZOrder) {
  if (!IsValid(Widget) || Contains(Widget)) return;
  // The search finds the first entry with a greater z-order, which puts equals below the new one:
  // adding 5 to 0, 5, 5, 10 inserts at index 3.
  auto Above =
      std::upper_bound(Entries.begin(), Entries.end(), ZOrder,
                       [](int32 Value, const FEntry& Entry) { return Value < Entry.ZOrder; });
  Entries.insert(Above, FEntry{Widget, ZOrder});
  InvalidateLayout();
  RecordChange(EChangeKind::ViewportAdd, Widget, std::to_string(ZOrder));
}

bool FGameViewport::RemoveWidget(const UUserWidget* Widget) {
  // The null test matters because an entry whose widget was freed also reads as null, and a null
  // argument would match it.
  const auto Removed = std::erase_if(
      Entries, [Widget](const FEntry& Entry) { return Widget && Entry.Widget.Get() == Widget; });
  if (Removed > 0) {
    InvalidateLayout();
    RecordChange(EChangeKind::ViewportRemove, Widget);
    // Nothing else may hold the widget: the end of the frame frees it then.
    RequestGarbageCollection();
  }
  return Removed > 0;
}

bool FGameViewport::Contains(const UUserWidget* Widget) const {
  return Widget && std::any_of(Entries.begin(), Entries.end(), [Widget](const FEntry& Entry) {
           return Entry.Widget.Get() == Widget;
         });
}

// The result is a separate array, so callers can loop over it while the entries change.
TArray<UUserWidget*> FGameViewport::GetWidgets() const {
  TArray<UUserWidget*> Widgets;
  for (const FEntry& Entry : Entries) {
    if (UUserWidget* Widget = Entry.Widget.Get(); IsValid(Widget)) Widgets.push_back(Widget);
  }
  return Widgets;
}

void FGameViewport::Clear() {
  for (UUserWidget* Widget : GetWidgets()) RecordChange(EChangeKind::ViewportRemove, Widget);
  Entries.clear();
  InvalidateLayout();
  HoveredButton = nullptr;
  PressedButton = nullptr;
  RequestGarbageCollection();
}

// Entries are weak pointers and keep nothing alive themselves; this report does.
void FGameViewport::AddReferencedObjects(FReferenceCollector& Collector) {
  for (const FEntry& Entry : Entries) {
    UUserWidget* Widget = Entry.Widget.Get();
    Collector.AddReferencedObject(Widget);
  }
}

void FGameViewport::Reset() {
  Clear();
  ClearPlayedSounds();
  PointerPosition = FVector2D();
  bHasPointer = false;
}

float FGameViewport::GetDPIScale() const {
  const FIntPoint Resolution = FEngine::Get().GetSystemResolution();
  // The fallback of 1 also keeps PixelToLayout from dividing by zero.
  return Resolution.Y > 0 ? float(Resolution.Y) / ReferenceHeight : 1.0f;
}

FVector2D FGameViewport::GetLayoutSize() const {
  const FIntPoint Resolution = FEngine::Get().GetSystemResolution();
  if (Resolution.X <= 0 || Resolution.Y <= 0) return {1920, ReferenceHeight};
  return PixelToLayout(FVector2D(float(Resolution.X), float(Resolution.Y)));
}

const TArray<FArrangedWidget>& FGameViewport::ArrangeWidgets() const {
  const FEngine& Engine = FEngine::Get();
  // The arrangement holds plain widget pointers, so a collection since it was made forces a
  // rebuild even if nothing was invalidated. The size is compared in layout units: going from
  // 1920x1080 to 3840x2160 pixels keeps the list.
  if (!bArrangementStale && ArrangedCollection == Engine.GetCollectionCount() &&
      ArrangedLayoutSize == GetLayoutSize()) {
    return Arrangement;
  }
  Arrangement.clear();
  const FGeometry Screen(FVector2D(), GetLayoutSize());
  // Going bottom to top into one list is what makes list order paint order, on which hit tests
  // rely.
  for (UUserWidget* Widget : GetWidgets())
    FWidgetLayout().Arrange(Widget, Screen, Widget, Arrangement);
  bArrangementStale = false;
  ArrangedCollection = Engine.GetCollectionCount();
  ArrangedLayoutSize = Screen.Size;
  ++ArrangeCount;
  return Arrangement;
}

FViewportHit FGameViewport::HitTest(FVector2D LayoutPoint) const {
  return HitTestArranged(ArrangeWidgets(), LayoutPoint);
}

FViewportHit FGameViewport::HitTestArranged(const TArray<FArrangedWidget>& Arranged,
                                            FVector2D LayoutPoint) {
  FViewportHit Hit;
  // Paint order: the last entry is drawn on top.
  for (size_t Index = Arranged.size(); Index-- > 0;) {
    const FArrangedWidget& Entry = Arranged[Index];
    if (!Entry.bHitTestable || !Entry.Geometry.Contains(LayoutPoint)) continue;
    Hit.Widget = Entry.Widget;
    // The walk starts at the hit widget itself. With a button at index 1 and its image at index 2,
    // a hit on the image steps from 2 to 1 and finds the button. A negative parent index ends the
    // walk.
    for (int32 Walk = int32(Index); Walk >= 0 && !Hit.Button; Walk = Arranged[Walk].ParentIndex) {
      Hit.Button = Cast<UButton>(Arranged[Walk].Widget);
    }
    // The search stops here even without a button, so a plain widget blocks the buttons beneath
    // it.
    break;
  }
  return Hit;
}

// Asks only whether the button is placed and can be hit, wherever the pointer is.
bool FGameViewport::IsButtonHitTestable(const UButton* Button) const {
  if (!IsValid(Button)) return false;
  const TArray<FArrangedWidget>& Arranged = ArrangeWidgets();
  return std::any_of(Arranged.begin(), Arranged.end(), [Button](const FArrangedWidget& Entry) {
    return Entry.Widget == Button && Entry.bHitTestable;
  });
}

UButton* FGameViewport::GetHoveredButton() const {
  return HoveredButton.Get();
}
UButton* FGameViewport::GetPressedButton() const {
  return PressedButton.Get();
}

bool FGameViewport::SetPointerPosition(FVector2D LayoutPoint) {
  // Stored before hover changes, so a handler that calls RefreshHover tests the new position. The
  // returned value comes from the hit made before the handlers ran.
  PointerPosition = LayoutPoint;
  bHasPointer = true;
  const FViewportHit Hit = HitTest(LayoutPoint);
  UpdateHover(Hit.Button);
  return Hit.TookPointer();
}

bool FGameViewport::RefreshHover() {
  if (!bHasPointer) {
    UpdateHover(nullptr);
    return false;
  }
  const FViewportHit Hit = HitTest(PointerPosition);
  UpdateHover(Hit.Button);
  return Hit.TookPointer();
}

void FGameViewport::UpdateHover(UButton* NewHovered) {
  UButton* OldHovered = HoveredButton.Get();
  // Moving within one button ends here, so its events and sound do not repeat.
  if (OldHovered == NewHovered) return;
  // Stored first: a handler may move the pointer or change the screen.
  HoveredButton = NewHovered;
  if (IsValid(OldHovered)) Broadcast(OldHovered->OnUnhovered);
  // Checked only now, since the OnUnhovered handler may have destroyed the new button.
  if (IsValid(NewHovered)) {
    PlaySound(NewHovered->WidgetStyle.HoveredSlateSound);
    Broadcast(NewHovered->OnHovered);
  }
}

bool FGameViewport::PointerDown() {
  if (!bHasPointer) return false;
  const FViewportHit Hit = HitTest(PointerPosition);
  // Hover is brought up to date first, so a button that appeared under a resting pointer gets
  // OnHovered before OnPressed.
  UpdateHover(Hit.Button);
  if (!Hit.Button) return Hit.TookPointer();
  // A disabled button still takes the press, but gets no event or sound and is not remembered as
  // pressed.
  if (!Hit.Button->GetIsEnabled()) return true;
  PressedButton = Hit.Button;
  PlaySound(Hit.Button->WidgetStyle.PressedSlateSound);
  Broadcast(Hit.Button->OnPressed);
  return true;
}

bool FGameViewport::PointerUp() {
  UButton* Pressed = PressedButton.Get();
  // Cleared before any event, so a handler that calls PointerUp again cannot release the same
  // button twice.
  PressedButton = nullptr;
  const FViewportHit Hit = bHasPointer ? HitTest(PointerPosition) : FViewportHit();
  if (!Pressed) return Hit.TookPointer();
  if (!IsButtonHitTestable(Pressed)) return true;
  // Decided before OnReleased, so a handler that moves or covers the button does not cancel its
  // click. Destroying the button does, through the check below.
  const bool bReleasedOnButton = Hit.Button == Pressed;
  Broadcast(Pressed->OnReleased);
  if (bReleasedOnButton && IsValid(Pressed)) Broadcast(Pressed->OnClicked);
  return true;
}

// Playing a sound here means adding it to the list, as a weak pointer that does not keep it
// loaded.
void FGameViewport::PlaySound(const FSlateSound& Sound) {
  if (!Sound.ResourceObject) return;
  PlayedSounds.emplace_back(Sound.ResourceObject);
  // Only the recent sounds matter to anyone reading them; a long session keeps no more.
  constexpr size_t PlayedSoundsKept = 256;
  // Each call adds one sound, so dropping one is enough: the 257th pushes out the oldest.
  if (PlayedSounds.size() > PlayedSoundsKept) PlayedSounds.erase(PlayedSounds.begin());
}

TArray<UObject*> FGameViewport::GetPlayedSounds() const {
  TArray<UObject*> Sounds;
  for (const TWeakObjectPtr<UObject>& Sound : PlayedSounds) {
    if (UObject* Object = Sound.Get()) Sounds.push_back(Object);
  }
  return Sounds;
}

TArray<FWidgetLine> FGameViewport::DescribeScreen() const {
  TArray<FWidgetLine> Lines;
  const TArray<FArrangedWidget>& Arranged = ArrangeWidgets();
  for (const FArrangedWidget& Entry : Arranged) {
    // A placed widget may have nothing to draw, such as an image whose brush has NoDrawType; it
    // gets no line.
    if (!Entry.bPainted || !Entry.Widget->IsPainted()) continue;
    FWidgetLine Line;
    Line.Widget = Entry.Widget;
    Line.Owner = Entry.Owner;
    Line.Name = Entry.Widget->GetFName();
    Line.ClassName = Entry.Widget->GetClass()->GetName();
    Line.Text = Entry.Widget->GetDisplayText();
    if (const auto* Text = Cast<UTextBlock>(Entry.Widget)) {
      Line.bHasColor = true;
      Line.Color = Text->ColorAndOpacity.GetSpecifiedColor();
    }
    Line.Geometry = Entry.Geometry;
    // A text or image inside the button may cover its centre, since the hit climbs to the button;
    // a hit-testable widget outside it makes this false.
    Line.bClickable = Entry.Widget->IsA<UButton>() &&
                      HitTestArranged(Arranged, Entry.Geometry.GetCenter()).Button == Entry.Widget;
    Lines.push_back(std::move(Line));
  }
  // The stable sort keeps paint order for equal positions, so a border comes before a text drawn
  // at the same corner.
  std::stable_sort(Lines.begin(), Lines.end(), [](const FWidgetLine& A, const FWidgetLine& B) {
    if (A.Geometry.Position.Y != B.Geometry.Position.Y) {
      return A.Geometry.Position.Y < B.Geometry.Position.Y;
    }
    return A.Geometry.Position.X < B.Geometry.Position.X;
  });
  return Lines;
}

UWidget* FGameViewport::FindVisibleWidgetByName(FName Name) const {
  const TArray<FArrangedWidget>& Arranged = ArrangeWidgets();
  for (auto It = Arranged.rbegin(); It != Arranged.rend(); ++It) {
    if (It->bPainted && It->Widget->GetFName() == Name) return It->Widget;
  }
  return nullptr;
}

UWidget* FGameViewport::FindVisibleWidgetByTypedName(std::string_view Name) const {
  const FName Existing(Name, FNAME_Find);
  // An unknown name comes back as None and must not go on to the search, where it could match a
  // widget named None.
  return Existing.IsNone() ? nullptr : FindVisibleWidgetByName(Existing);
}

// Returns a copy, which stays usable after the next arrangement; a widget that is not placed gives
// no value.
std::optional<FGeometry> FGameViewport::GetWidgetGeometry(const UWidget* Widget) const {
  for (const FArrangedWidget& Entry : ArrangeWidgets()) {
    if (Entry.Widget == Widget) return Entry.Geometry;
  }
  return std::nullopt;
}

std::optional<FVector2D> FGameViewport::GetWidgetCenter(const UWidget* Widget) const {
  if (auto Geometry = GetWidgetGeometry(Widget)) return Geometry->GetCenter();
  return std::nullopt;
}
