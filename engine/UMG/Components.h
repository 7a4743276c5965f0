#pragma once
// Every widget class of the toolkit, for code that builds widget trees.

#include "Engine/ComponentDelegateBinding.h"
#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/HorizontalBox.h"
#include "UMG/Image.h"
#include "UMG/Overlay.h"
#include "UMG/Spacer.h"
#include "UMG/TextBlock.h"
#include "UMG/UniformGridPanel.h"
#include "UMG/UserWidget.h"
#include "UMG/VerticalBox.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "UMG/WidgetSwitcher.h"
#include "UMG/WidgetTree.h"
