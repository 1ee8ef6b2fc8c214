/*
 * Reads the current orientation before setting the target; reversed, OnDestroy would restore the
 * target.
 */
#include "game/piano/phone_orient_changer.h"

void PhoneOrientChanger::OnCreate() {
    _OrientationSaved = eng::Screen::orientation();
    eng::Screen::SetOrientation(_OrientationTarget);
}

void PhoneOrientChanger::OnDestroy() { eng::Screen::SetOrientation(_OrientationSaved); }
