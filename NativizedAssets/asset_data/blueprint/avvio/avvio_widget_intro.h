#pragma once
// The launch menu's intro fade "dissolvenza": the splash picture's opacity rises from 0 to 1 in
// the first second, holds for a second and falls back to 0 in the third.

class UWidgetAnimation;

// Fills the animation object with its movie scene, binding and keys.
void BuildIntroFade(UWidgetAnimation& Animation);
// Whether an animation can play to its end (so that its end can reveal the menu).
bool IsPlayableIntro(const UWidgetAnimation* Animation);
