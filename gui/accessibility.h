// What a screen reader is told beyond what Qt's own descriptions say: the
// result view is a text (the Hangul it shows, as its accessible name), and
// a checkable menu item (韓国の公式表記) is a toggle whether it is on or
// off. Qt 6.4 describes the first as an empty panel and the second as a
// plain menu item that only says "checked" when it is on.
#pragma once

namespace sorane::gui {

// Installs the descriptions for every window made afterwards; later calls
// do nothing.
void DescribeControlsForScreenReaders();

}  // namespace sorane::gui
