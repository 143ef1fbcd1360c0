// The animation a print area plays while a text is shown.
class VrAnimationArea;

void vrPlayPrintAnimation(VrAnimationArea*) {}

void vrStopPrintAnimation(VrAnimationArea*) {}
