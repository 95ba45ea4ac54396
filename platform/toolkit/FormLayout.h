#pragma once
// Layout steps shared by the windows that are built in code.

class QWidget;

// The area of `form` that holds its controls: the central widget of a main
// window, else the form itself.
QWidget* ClientArea(QWidget* form);

// Puts `control` across the top of its parent, as high as it wants to be,
// and keeps it as wide as the parent.
void AlignTop(QWidget* control);

// Makes the client area of `form` just hold its controls: the bounding box of
// the controls that are not hidden is moved to the client origin (the
// controls move with it) and becomes the client size.
void FitToControls(QWidget* form);
