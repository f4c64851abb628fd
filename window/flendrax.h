// SPDX-License-Identifier: MIT
#pragma once

#include "layout.h"
#include "pricing.h"

#include <QMainWindow>

#include <array>

class ChargeLabel;
class DecimalKeyFilter;
class OptionGroup;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The program's one window. It builds its menus and controls from the layout
// table; every control carries its name from that table as its objectName.
class Flendrax : public QMainWindow
{
    Q_OBJECT

public:
    explicit Flendrax(QWidget *parent = nullptr);

private:
    // The controls the window reads and writes, by their role in the layout table.
    struct Controls {
        QPushButton *exit = nullptr;
        QPushButton *calculate = nullptr;
        ChargeLabel *charge = nullptr;
        QGroupBox *profitFrame = nullptr;
        std::array<QRadioButton *, 4> options{};             // by number, opt1 first
        std::array<std::array<QLineEdit *, 3>, 3> figures{}; // by row, then by column
    };

    // What the user can ask for.
    void calculate();
    void about();

    void showFault(const pricing::Fault &fault);
    [[nodiscard]] QLineEdit *figure(int row, pricing::Box column) const;
    void connectCommands();

    void buildMenus();
    void buildControls(QWidget *surface);
    [[nodiscard]] QWidget *createControl(const layout::Control &row, QWidget *surface);
    void setTabOrderFromLayout();
    void describeControls();

    OptionGroup *m_options;
    DecimalKeyFilter *m_keypad;
    Controls m_controls;
    QAction *m_exitItem = nullptr;
    QAction *m_aboutItem = nullptr;
    // Every control, in the layout table's order.
    std::array<QWidget *, layout::controls.size()> m_widgets{};
};
