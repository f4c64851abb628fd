#pragma once

#include "pricing.h"

#include <QMainWindow>

#include <string_view>

namespace layout {
struct Control;
}
class OptionGroup;
class QLineEdit;

// The program's one window. It builds its menus and controls from the layout
// table; every control carries its name from that table as its objectName.
class Flendrax : public QMainWindow
{
    Q_OBJECT

public:
    explicit Flendrax(QWidget *parent = nullptr);

private:
    // What the user can ask for.
    void calculate();
    void about();

    void showFault(const pricing::Fault &fault);
    [[nodiscard]] QLineEdit *box(int row, pricing::Box which) const;
    void connectCommands();
    void addCopyCharge();

    void buildMenus();
    void buildControls(QWidget *surface);
    void createControl(const layout::Control &row, QWidget *surface);
    void setTabOrderFromLayout();
    void describeControls();

    template <typename T = QWidget>
    [[nodiscard]] T *control(std::string_view name) const;

    OptionGroup *m_options;
};
