#pragma once

namespace vorla {

// Makes the application's style one that draws the frames of check boxes
// and the groove of sliders in a colour between the window's text and its
// background, so that they stand out at 3:1 or more under any palette, a
// dark one included (Qt's Fusion draws them a shade darker than the window,
// which vanishes on a dark window). The application owns the style.
void UseLegibleStyle();

} // namespace vorla
