#pragma once
// What assistive technology (a screen reader, through Qt's accessibility
// bridge) learns about the setup controls: the circles are buttons named
// after their group and port, the jumpers check boxes and buttons named after
// their group and labels, the popup windows dialogs named by their caption.

class QWidget;
class TBoardHighlight;

// Makes the controls' accessible interfaces known to Qt; runs once, however
// often it is called.
void InstallAccessibleControls();

// Tell assistive technology that a group's popup window opened, closed or was
// pinned (every circle of the group), that a jumper changed, and that the
// keyboard focus moved onto a circle.
void ReportPopupState(const TBoardHighlight* Circle);
void ReportJumperState(QWidget* Jumper);
void ReportFocus(QWidget* Circle);
