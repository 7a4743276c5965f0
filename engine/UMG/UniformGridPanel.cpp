/*
 * Lays children out in a grid of equal cells. PlacedSlots picks the children that count and
 * derives the grid's extent from them, and both layout passes start from it, so they agree on rows
 * and columns. Measuring takes the cell from the largest child, while arranging divides whatever
 * size was allotted.
 */
#include "UMG/UniformGridPanel.h"

#include <algorithm>

#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UUniformGridSlot, "/Script/UMG", "UniformGridSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UUniformGridPanel, "/Script/UMG", "UniformGridPanel", 0, "Engine")

void UUniformGridSlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UUniformGridSlot&>(Source);
  Row = From.Row;
  Column = From.Column;
  HorizontalAlignment = From.HorizontalAlignment;
  VerticalAlignment = From.VerticalAlignment;
}

UUniformGridPanel::UUniformGridPanel() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

UUniformGridSlot* UUniformGridPanel::AddChildToUniformGrid(UWidget* Content, int32 InRow,
                                                           int32 InColumn) {
  auto* GridSlot = static_cast<UUniformGridSlot*>(AddChild(Content));
  // AddChild may give no slot; the caller then gets null.
  if (GridSlot) {
    GridSlot->Row = InRow;
    GridSlot->Column = InColumn;
  }
  return GridSlot;
}

void UUniformGridPanel::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UUniformGridPanel&>(Source);
  SlotPadding = From.SlotPadding;
  MinDesiredSlotWidth = From.MinDesiredSlotWidth;
  MinDesiredSlotHeight = From.MinDesiredSlotHeight;
}

TArray<const UUniformGridSlot*> UUniformGridPanel::PlacedSlots(int32& OutColumns,
                                                               int32& OutRows) const {
  TArray<const UUniformGridSlot*> Placed;
  OutColumns = OutRows = 0;
  for (const UPanelSlot* ChildSlot : Slots) {
    const auto* GridSlot = Cast<UUniformGridSlot>(ChildSlot);
    // Collapsed children take no cell and do not extend the grid.
    if (!GridSlot || IsCollapsed(GridSlot->Content)) continue;
    Placed.push_back(GridSlot);
    // Negative indices count as 0. A single child in row 2, column 3 makes 3 rows and 4 columns,
    // with the cells before it left empty.
    OutColumns = std::max(OutColumns, std::max(0, GridSlot->Column) + 1);
    OutRows = std::max(OutRows, std::max(0, GridSlot->Row) + 1);
  }
  return Placed;
}

FVector2D UUniformGridPanel::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  int32 Columns = 0, Rows = 0;
  FVector2D Cell(MinDesiredSlotWidth, MinDesiredSlotHeight);
  for (const UUniformGridSlot* GridSlot : PlacedSlots(Columns, Rows)) {
    const FVector2D Desired = DesiredSizeWithPadding(Layout, GridSlot->Content, SlotPadding);
    // Width and height grow independently: without padding, children of 40 by 10 and 20 by 30 make
    // a cell of 40 by 30. Side by side in columns 0 and 1 they need 80 by 30.
    Cell = FVector2D(std::max(Cell.X, Desired.X), std::max(Cell.Y, Desired.Y));
  }
  return {Cell.X * float(Columns), Cell.Y * float(Rows)};
}

void UUniformGridPanel::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                                        TArray<FArrangedChild>& OutChildren) const {
  int32 Columns = 0, Rows = 0;
  const TArray<const UUniformGridSlot*> Placed = PlacedSlots(Columns, Rows);
  // Without placed children both counts are 0, and the divisions below must not run.
  if (Placed.empty()) return;
  // The minimum slot size plays no part here: 300 units over 3 columns are 100 each, even if the
  // minimum is 120.
  const FVector2D Cell(Allotted.Size.X / float(Columns), Allotted.Size.Y / float(Rows));
  for (const UUniformGridSlot* GridSlot : Placed) {
    // Clamped as in PlacedSlots, so a negative index lands in the first cell rather than outside
    // the grid.
    const FGeometry CellGeometry(
        Allotted.Position + FVector2D(Cell.X * float(std::max(0, GridSlot->Column)),
                                      Cell.Y * float(std::max(0, GridSlot->Row))),
        Cell);
    OutChildren.push_back(
        {GridSlot->Content,
         AlignChild(CellGeometry, Layout.GetDesiredSize(GridSlot->Content),
                    {SlotPadding, GridSlot->HorizontalAlignment, GridSlot->VerticalAlignment})});
  }
}
