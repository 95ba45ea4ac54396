#pragma once
// What assistive technology (a screen reader, through Qt's accessibility
// bridge) learns about the setup controls: the circles are buttons named
// after their group and port, the jumpers check boxes and buttons named after
// their group and labels, the selectors combo boxes telling the chosen item,
// the popup windows dialogs named by their caption.

class QWidget;

// Makes the controls' accessible interfaces known to Qt, once for the
// program (at its start) however often it is called. The controls report
// their own changes; the interfaces only read them.
void InstallAccessibleControls();
