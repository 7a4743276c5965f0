#pragma once
// The in-game menu's two slide animations: "OpenMenu" slides a menu container in from the left,
// "CloseMenu" out to the left, each with an index change on a widget switcher. Both menus carry
// them unchanged; the trees have neither widget, so the animations stay inert.

class UWidgetAnimation;

// Fill the animation object (OpenMenu_INST or CloseMenu_INST) with its movie scene, tracks,
// keys and bindings.
void BuildOpenMenu(UWidgetAnimation& Animation);
void BuildCloseMenu(UWidgetAnimation& Animation);
