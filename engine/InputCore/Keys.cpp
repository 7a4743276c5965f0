#include "InputCore/Keys.h"

bool FKey::IsAxis() const {
  return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}
