#pragma once
// Default and cancel buttons of windows that are not dialogs: Enter (or
// Escape) anywhere in the button's window clicks the button.

class QAbstractButton;

// Enter and Return click `button`.
void SetDefaultButton(QAbstractButton* button);

// Escape clicks `button`.
void SetCancelButton(QAbstractButton* button);
