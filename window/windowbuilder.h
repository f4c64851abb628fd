// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class ChargeLabel;
class ClientArea;
class QAction;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;

// The controls and menu entries the window works with once it is built.
struct WindowControls {
    ClientArea *clientArea = nullptr;
    QPushButton *exit = nullptr;
    QPushButton *calculate = nullptr;
    ChargeLabel *charge = nullptr;
    std::array<QRadioButton *, 4> options{};             // by number, opt1 first
    std::array<std::array<QLineEdit *, 3>, 3> figures{}; // by row, then by column
    QAction *exitItem = nullptr;
    QAction *aboutItem = nullptr;
};

// Gives the window its caption, menus and controls as the layout table says:
// every control at its place, named by its objectName from the table, in the
// table's tab order and with its tool tip; the boxes are named for screen
// readers by their row and column. The boxes keep the window's font until
// setFigureFonts gives them theirs.
[[nodiscard]] WindowControls buildWindow(QMainWindow &window);

// Gives the figure boxes the font the layout table asks for. They are empty
// until the user types, so the window shows them first in its own font, already
// in use, and calls this after its first frame: the first use of a font costs
// much of what drawing that frame does.
void setFigureFonts(const std::array<std::array<QLineEdit *, 3>, 3> &figures);
