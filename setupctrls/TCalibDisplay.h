#pragma once
// One calibration display: the controls of a calibration view that the
// supporter's calibration rounds write to. Each field points at the variable
// that holds the control, so the display always reaches the control that the
// variable holds at that moment; a variable holding no control is passed over.

class QAbstractButton;
class QComboBox;
class QWidget;

struct TCalibDisplay {
    QComboBox** ReadingBox = nullptr;      // item n shows the reading of channel n
    QAbstractButton** RunButton = nullptr; // reset to "Start" when a calibration ends
    QWidget** HideControl = nullptr;       // hidden when a round starts
};
