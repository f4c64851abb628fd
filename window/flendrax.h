#pragma once

#include <QMainWindow>

#include <string_view>

namespace layout {
struct Control;
}
class OptionGroup;

// The program's one window. It builds its menus and controls from the layout
// table; every control carries its name from that table as its objectName.
class Flendrax : public QMainWindow
{
    Q_OBJECT

public:
    explicit Flendrax(QWidget *parent = nullptr);

private:
    void buildMenus();
    void buildControls(QWidget *surface);
    void createControl(const layout::Control &row, QWidget *surface);
    void setTabOrderFromLayout();
    void describeControls();

    template <typename T = QWidget>
    [[nodiscard]] T *control(std::string_view name) const;

    OptionGroup *m_options;
};
