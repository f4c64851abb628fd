// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <QMainWindow>
#include <QTimer>

#include <array>

class ChargeLabel;
class ClientArea;
class QLineEdit;
class QRadioButton;

// The program's one window: it works the charge out from the nine boxes and
// the selected option, and shows it or says what is wrong. Its menus and
// controls are built from the layout table (see windowbuilder.h).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the user can ask for.
    void calculate();
    void about();

    void finishAfterFirstFrame();
    void showFault(const pricing::Fault &fault);
    [[nodiscard]] QLineEdit *figure(int row, pricing::Box column) const;

    ClientArea *m_clientArea = nullptr;
    ChargeLabel *m_charge = nullptr;
    std::array<QRadioButton *, 4> m_options{};             // by number, opt1 first
    std::array<std::array<QLineEdit *, 3>, 3> m_figures{}; // by row, then by column
    bool m_finishing = false;                              // once the first frame is drawn
    QTimer m_afterFirstFrame;                              // fires once, when it is on screen
};
