#pragma once
// Where the parts of a talk face sit on its 160 x 160 square: the painted face and the eye and
// mouth overlays of the animated lines use the same spots.

namespace datagen {

constexpr int kFaceSize = 160;
constexpr float kFaceCentreX = 80, kEyeY = 70, kEyeLeft = 66, kEyeRight = 94, kMouthY = 100;
// The pupils sit this far right of the eyes' centres.
constexpr float kPupilShift = 1;

}  // namespace datagen
